// The browser game in headless Chromium with software WebGL, as a phone-sized page: it draws
// mission 1, the bot plays mission 1 through, touch steers and taps, a reload reads the progress
// back from IndexedDB, and no console line is an error. Needs build/web (bash tools/web.sh).
'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { serve, launch, GamePage } = require('./browser.js');

const phone = { viewport: { width: 540, height: 960 }, hasTouch: true, isMobile: true };
// Software WebGL on a busy two-core machine: generous, and what the page must stay within.
const kFirstFrameSeconds = 20;
const kIntroSeconds = 90;
const kMissionSeconds = 900;  // about 250 s on four free cores

let server;
let browser;
before(async () => {
  server = await serve();
  browser = await launch();
});
after(async () => {
  await browser?.close();
  server?.stop();
});

function assertNoErrors(game) {
  assert.deepEqual(game.errors().map((line) => line.text), [], 'console error lines');
}

// Share of the pixels in a box matching a colour test.
function share(picture, box, match) {
  let hits = 0;
  for (let y = box.y; y < box.y + box.height; ++y) {
    for (let x = box.x; x < box.x + box.width; ++x) {
      const i = (y * picture.width + x) * 4;
      if (match(picture.data[i], picture.data[i + 1], picture.data[i + 2])) ++hits;
    }
  }
  return hits / (box.width * box.height);
}

// Share of the pixels in a box that differ clearly between two pictures.
function countChanged(a, b, box) {
  let hits = 0;
  for (let y = box.y; y < box.y + box.height; ++y) {
    for (let x = box.x; x < box.x + box.width; ++x) {
      const i = (y * a.width + x) * 4;
      const d = Math.abs(a.data[i] - b.data[i]) + Math.abs(a.data[i + 1] - b.data[i + 1]) +
        Math.abs(a.data[i + 2] - b.data[i + 2]);
      if (d > 60) ++hits;
    }
  }
  return hits / (box.width * box.height);
}

const coinYellow = (r, g, b) => r > 200 && g > 150 && b < 90;
const roofRed = (r, g, b) => r > 200 && g < 110 && b < 100;
const joystickWhite = (r, g, b) => r > 235 && g > 235 && b > 235;

test('the page draws mission 1: the HUD, the house and the joystick', async (t) => {
  const context = await browser.newContext(phone);
  t.after(() => context.close());
  const game = await GamePage.open(context, `${server.url}?clear-user-data`);
  await game.waitForLine(/^GameCore : LoadLevel : \d+ pooled objects/, kFirstFrameSeconds);
  const firstFrame = await game.nextFrameTime();
  assert.ok(firstFrame < kFirstFrameSeconds * 1000, `first frame of mission 1 after ${firstFrame} ms`);
  await game.waitForLine(/^GetExplosives$/, kIntroSeconds);
  const picture = await game.picture();
  assert.equal(picture.width, 540);
  assert.ok(share(picture, { x: 10, y: 15, width: 60, height: 60 }, coinYellow) > 0.25, 'the coin of the money bar');
  assert.ok(share(picture, { x: 0, y: 150, width: 540, height: 400 }, roofRed) > 0.03, 'the red roof of the house');
  assert.ok(share(picture, { x: 170, y: 700, width: 200, height: 200 }, joystickWhite) > 0.05, 'the joystick');
  assertNoErrors(game);
});

// Fixed 1/60 s frames play the very game the desktop's bot plays with this seed; a small page
// keeps software WebGL from setting the pace more than it must.
test('?autoplay=1&seed=1 plays mission 1 to its end', async (t) => {
  const context = await browser.newContext({ ...phone, viewport: { width: 270, height: 480 } });
  t.after(() => context.close());
  const game = await GamePage.open(context, `${server.url}?autoplay=1&seed=1&fixed-frames&clear-user-data`);
  const done = await game.waitForLine(/^Autoplay : mission 1 completed in [\d.]+ s$/, kMissionSeconds);
  assert.ok(done.seconds > 0);
  assertNoErrors(game);
});

test('touch steers the player to the station, a second finger taps the gear, a reload keeps the progress', async (t) => {
  const context = await browser.newContext(phone);
  t.after(() => context.close());
  const game = await GamePage.open(context, `${server.url}?clear-user-data`);
  await game.waitForLine(/^GetExplosives$/, kIntroSeconds);
  const cdp = await context.newCDPSession(game.page);
  const touch = (type, touchPoints) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints });
  const stick = { x: 270, y: 800, id: 1 };

  // The explosives station stands to the player's left: short pushes of the stick to the left,
  // each followed by standing still, until its dialog has filled and the quest moves on.
  let taken = null;
  for (let push = 0; push < 24 && !taken; ++push) {
    await touch('touchStart', [stick]);
    await touch('touchMove', [{ ...stick, x: stick.x - 80 }]);
    await game.page.waitForTimeout(200);  // a few frames: a touch must last one to be read
    await touch('touchEnd', []);
    taken = await game.waitForLine(/^PlaceExplosives$/, 2.5).catch(() => null);
  }
  assert.ok(taken, 'walking left reached the explosives station and took explosives');

  // One finger holds the stick while another taps the gear: the settings sheet comes up.
  await game.page.waitForTimeout(1500);
  const before = await game.picture();
  // Each point list is every finger on the glass: one missing from the last list has been lifted.
  await touch('touchStart', [stick]);
  await game.page.waitForTimeout(100);
  await touch('touchStart', [stick, { x: 492, y: 48, id: 2 }]);
  await game.page.waitForTimeout(150);
  await touch('touchMove', [stick]);
  await game.page.waitForTimeout(100);
  await touch('touchEnd', []);
  await game.page.waitForTimeout(1000);
  const after = await game.picture();
  if (process.env.BLASTYARD_WEB_PICTURES) {
    require('node:fs').writeFileSync(`${process.env.BLASTYARD_WEB_PICTURES}/settings.png`, await game.page.screenshot());
  }
  assert.ok(countChanged(before, after, { x: 40, y: 250, width: 460, height: 400 }) > 0.3, 'the settings opened');

  // The quest's reward and the tutorial's step are in IndexedDB and read back after a reload.
  await game.page.waitForTimeout(1000);
  const user = await game.savedJson('data/USER_DATA.json');
  const player = await game.savedJson('data/PLAYER_DATA.json');
  const level = await game.savedJson('data/LEVEL_DATA.json');
  assert.ok(player && player.money > 0, `money saved: ${JSON.stringify(player)}`);
  assert.ok(level && level.tutorial >= 1, `tutorial step saved: ${level && level.tutorial}`);
  const from = game.lines.length;
  await game.goto(server.url);
  await game.waitForLine(/^PlaceExplosives$/, kIntroSeconds, from);
  assert.equal((await game.savedJson('data/PLAYER_DATA.json')).money, player.money, 'money after the reload');
  assert.equal((await game.savedJson('data/USER_DATA.json')).level, user.level, 'mission after the reload');
  assertNoErrors(game);
});
