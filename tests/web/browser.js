// The browser game served from build/web on 127.0.0.1 and opened in headless Chromium with software
// WebGL: shared by the browser test and the browser figures (bench/web).
'use strict';

const { spawn, execFileSync } = require('node:child_process');
const path = require('node:path');
const { chromium } = require('playwright-core');
const { PNG } = require('pngjs');

const root = path.resolve(__dirname, '../..');
const kSaveFolder = '/blastyard';  // where web/page.js mounts the saves

function chromiumPath() {
  if (process.env.BLASTYARD_CHROMIUM) return process.env.BLASTYARD_CHROMIUM;
  return execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
}

// Serves the folder with tools/web-serve.py on a free port; resolves to { url, stop }.
function serve(folder = path.join(root, 'build/web')) {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', [path.join(root, 'tools/web-serve.py'), folder, '0'], {
      stdio: ['ignore', 'pipe', 'inherit'],
    });
    server.on('error', reject);
    server.stdout.setEncoding('utf8');
    server.stdout.on('data', (text) => {
      const address = /http:\/\/127\.0\.0\.1:\d+\//.exec(text);
      if (address) resolve({ url: address[0], stop: () => server.kill() });
    });
    server.on('exit', (code) => reject(new Error(`web-serve.py ended with code ${code}`)));
  });
}

// Software WebGL (SwiftShader through ANGLE); no connections beyond the loopback server.
function launch() {
  return chromium.launch({
    executablePath: chromiumPath(),
    args: [
      '--use-angle=swiftshader',
      '--enable-unsafe-swiftshader',
      '--ignore-gpu-blocklist',
      '--autoplay-policy=no-user-gesture-required',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
      '--no-first-run',
    ],
  });
}

// A page that keeps every console line with its time since opening, and waits for lines.
class GamePage {
  constructor(page) {
    this.page = page;
    this.lines = [];
    this.waiters = [];
    this.opened = Date.now();
    page.on('console', (message) => this.add(message.type(), message.text()));
    page.on('pageerror', (error) => this.add('error', `page error: ${error.message}`));
  }

  static async open(context, url) {
    const game = new GamePage(await context.newPage());
    await game.goto(url);
    return game;
  }

  async goto(url) {
    this.opened = Date.now();
    await this.page.goto(url);
  }

  add(type, text) {
    const line = { type, text, seconds: (Date.now() - this.opened) / 1000 };
    this.lines.push(line);
    this.waiters = this.waiters.filter((waiter) => !waiter(line));
  }

  errors() {
    return this.lines.filter((line) => line.type === 'error');
  }

  // The first line from `from` on matching the pattern, within `seconds`.
  waitForLine(pattern, seconds, from = 0) {
    const seen = this.lines.slice(from).find((line) => pattern.test(line.text));
    if (seen) return Promise.resolve(seen);
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => {
        this.waiters = this.waiters.filter((waiter) => waiter !== check);
        reject(new Error(`no console line ${pattern} within ${seconds} s; the last ones:\n` +
          this.lines.slice(-15).map((line) => `  ${line.type}: ${line.text}`).join('\n')));
      }, seconds * 1000);
      const check = (line) => {
        if (!pattern.test(line.text)) return false;
        clearTimeout(timer);
        resolve(line);
        return true;
      };
      this.waiters.push(check);
    });
  }

  // Milliseconds since the page began loading, taken once the next frame has been drawn.
  nextFrameTime() {
    return this.page.evaluate(() => new Promise((resolve) => {
      requestAnimationFrame(() => requestAnimationFrame(() => resolve(performance.now())));
    }));
  }

  async picture() {
    return PNG.sync.read(await this.page.screenshot());
  }

  // The saved file from the page's IndexedDB copy of the save folder, parsed, or null. The copy is
  // the database named after the folder it mirrors.
  savedJson(file) {
    return this.page.evaluate(([folder, name]) => new Promise((resolve, reject) => {
      const open = indexedDB.open(folder);
      open.onerror = () => reject(open.error);
      open.onsuccess = () => {
        const db = open.result;
        if (!db.objectStoreNames.contains('FILE_DATA')) return resolve(null);
        const read = db.transaction('FILE_DATA').objectStore('FILE_DATA').get(name);
        read.onerror = () => reject(read.error);
        read.onsuccess = () => {
          const entry = read.result;
          resolve(entry && entry.contents ? JSON.parse(new TextDecoder().decode(entry.contents)) : null);
        };
      };
    }), [kSaveFolder, `${kSaveFolder}/${file}`]);
  }
}

module.exports = { serve, launch, GamePage, root };
