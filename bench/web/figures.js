// The browser game's figures in headless Chromium with software WebGL, at 540x960:
//   open to the first drawn frame of mission 1 (three runs), the game's own frame costs over the
//   bot's mission 1 (fixed 1/60 s frames, as the native run beside it), and the page's frame times with
//   the house standing and in the two seconds after the blast.
'use strict';

const { serve, launch, GamePage } = require('../../tests/web/browser.js');

const phone = { viewport: { width: 540, height: 960 }, hasTouch: true, isMobile: true };

// Frame intervals (ms) the page's animation frames show from now until `until` resolves.
async function frameTimes(game, until) {
  await game.page.evaluate(() => {
    window.frameTimes = [];
    let last = performance.now();
    const tick = (now) => {
      window.frameTimes.push(now - last);
      last = now;
      if (window.frameTimes) requestAnimationFrame(tick);
    };
    requestAnimationFrame(tick);
  });
  await until;
  return game.page.evaluate(() => window.frameTimes.splice(0));
}

function summary(times) {
  const sorted = [...times].sort((a, b) => a - b);
  const mean = times.reduce((sum, t) => sum + t, 0) / Math.max(1, times.length);
  return `mean ${mean.toFixed(1)} ms, median ${sorted[sorted.length >> 1].toFixed(1)} ms, worst ${sorted[sorted.length - 1].toFixed(1)} ms over ${times.length} frames`;
}

(async () => {
  const server = await serve();
  const browser = await launch();
  try {
    const firsts = [];
    for (let run = 0; run < 3; ++run) {
      const context = await browser.newContext(phone);
      const game = await GamePage.open(context, `${server.url}?clear-user-data`);
      await game.waitForLine(/^GameCore : LoadLevel : \d+ pooled objects/, 60);
      firsts.push(Math.round(await game.nextFrameTime()));
      await context.close();
    }
    console.log(`open to the first drawn frame of mission 1: ${firsts.sort((a, b) => a - b).join(', ')} ms`);

    const context = await browser.newContext(phone);
    const game = await GamePage.open(context, `${server.url}?autoplay=1&seed=1&fixed-frames&clear-user-data&frame-stats`);
    await game.waitForLine(/^PlaceExplosives$/, 300);
    const standing = await frameTimes(game, game.waitForLine(/^UseDetonator$/, 300));
    await game.waitForLine(/^UseCollector$/, 300);
    const blast = await frameTimes(game, new Promise((resolve) => setTimeout(resolve, 2000)));
    console.log(`frame time, house standing: ${summary(standing)}`);
    console.log(`frame time, the two seconds after the blast: ${summary(blast)}`);
    const steps = await game.waitForLine(/^Blastyard : \d+ frames, mean ms per frame: /, 900);
    const mission = await game.waitForLine(/^Autoplay : mission 1 completed/, 1);
    console.log(`browser: ${mission.text}; ${steps.text.replace('Blastyard : ', '')}`);
    await context.close();
  } finally {
    await browser.close();
    server.stop();
  }
})();
