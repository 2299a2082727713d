// What the browser tests and the benchmarks share: the site served on loopback, and Debian's
// Chromium started headless with this machine's flags.
import { createServer } from 'node:http';
import { existsSync, readFileSync, statSync } from 'node:fs';
import { extname, join } from 'node:path';
import puppeteer from 'puppeteer-core';

const Types = { '.html': 'text/html', '.js': 'text/javascript', '.mjs': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.ttf': 'font/ttf', '.ico': 'image/x-icon', '.txt': 'text/plain', '.png': 'image/png',
  '.webmanifest': 'application/manifest+json' };

// Serves the folder on a free port of 127.0.0.1, each file's pre-compressed .br or .gz where the
// browser takes it, as tools/web.sh does; gives the server, its address and the served site, whose
// `dir` may be changed (a new version), `offline` set (no network), and `hold(name)` delay a file
// (a slow network); `sent` lists what went out.
export async function serveSite(siteDir) {
  const site = { dir: siteDir, hold: async () => {}, sent: [], offline: false };
  const server = createServer(async (request, response) => {
    // Offline: the connection is dropped, as with no network.
    if (site.offline) {
      request.socket.destroy();
      return;
    }
    const name = new URL(request.url, 'http://x').pathname.slice(1) || 'index.html';
    const path = join(site.dir, name);
    if (name.includes('..') || !existsSync(path) || !statSync(path).isFile()) {
      response.writeHead(404).end();
      return;
    }
    await site.hold(name);
    const accepted = (request.headers['accept-encoding'] || '').split(',').map((part) => part.split(';')[0].trim());
    const encoding = [['br', '.br'], ['gzip', '.gz']].find(([kind, suffix]) => accepted.includes(kind) && existsSync(path + suffix));
    const body = readFileSync(encoding === undefined ? path : path + encoding[1]);
    const headers = { 'Content-Type': Types[extname(name)] || 'application/octet-stream' };
    if (encoding !== undefined) headers['Content-Encoding'] = encoding[0];
    site.sent.push({ name, bytes: body.length, encoding: encoding?.[0] });
    response.writeHead(200, headers);
    response.end(body);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return { server, address: `http://127.0.0.1:${server.address().port}/`, site };
}

// Chromium from STUMPLINE_CHROMIUM or Debian's; without its background traffic, which this
// machine's closed network refuses; in `userDataDir` where a test needs the profile kept.
export function launchChromium(userDataDir = undefined) {
  const args = ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync'];
  // Chromium will not start as root without it; users' browsers keep their sandbox.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  return puppeteer.launch({ executablePath: process.env.STUMPLINE_CHROMIUM || '/usr/bin/chromium', headless: true, args, userDataDir });
}

// How long a test waits for what should come (a page ready, a match open, a download): a bound a
// busy machine does not reach, times STUMPLINE_TEST_WAIT_SCALE where the machine sets one.
export const WaitMs = 120000 * (Number(process.env.STUMPLINE_TEST_WAIT_SCALE) > 0 ? Number(process.env.STUMPLINE_TEST_WAIT_SCALE) : 1);

// A new page whose waits all take that bound.
export async function openPage(browser) {
  const page = await browser.newPage();
  page.setDefaultTimeout(WaitMs);
  return page;
}
