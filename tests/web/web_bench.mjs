// The web page's figures: time from load to the first page drawn, from the service worker's cache
// with no network too, a redraw of a page at 150 dpi and at a phone's size, the size of the core,
// raw and gzipped, and the site's load as sent compressed. Usage: node web_bench.mjs SITE_DIR MATCH
// (bash tools/bench-web.sh builds the site and runs it on the four-innings Test).
import { readFileSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { launchChromium, openPage, serveSite } from './browser.mjs';

const [siteDir, match] = process.argv.slice(2);
const Runs = 7;
const Redraws = 30;

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const ms = (value) => `${value.toFixed(1)} ms`;

const { server, address, site } = await serveSite(siteDir);
const browser = await launchChromium();

const ready = [];
const firstPage = [];
for (let run = 0; run < Runs; ++run) {
  const page = await openPage(browser);
  await page.goto(address);
  await page.waitForSelector('body[data-ready="true"]');
  await (await page.$('#chooser')).uploadFile(match);
  await page.waitForFunction(() => window.stumpline.state.timings.openToFirstPageMs !== undefined);
  const timings = await page.evaluate(() => window.stumpline.state.timings);
  ready.push(timings.readyMs);
  firstPage.push(timings.openToFirstPageMs);
  await page.close();
}

// 100 % on a display of 150/96 device pixels per CSS pixel draws at 150 dpi; reading a pixel back
// makes the canvas finish drawing before the clock stops.
const page = await openPage(browser);
await page.setViewport({ width: 1280, height: 1000, deviceScaleFactor: 150 / 96 });
await page.goto(address);
await page.waitForSelector('body[data-ready="true"]');
await (await page.$('#chooser')).uploadFile(match);
await page.waitForFunction(() => window.stumpline.state.timings.openToFirstPageMs !== undefined);
await page.click('#zoom-actual');
const redraws = await page.evaluate(async (count) => {
  const canvas = document.getElementById('sheet');
  const times = [];
  for (const view of ['detail', 'summary', 'charts']) {
    document.getElementById(`view-${view}`).click();
    for (let p = 1; p <= window.stumpline.pages(); ++p) {
      window.stumpline.showPage(p);
      const each = [];
      for (let k = 0; k < count; ++k) {
        const started = performance.now();
        window.stumpline.redraw();
        canvas.getContext('2d').getImageData(0, 0, 1, 1);
        each.push(performance.now() - started);
      }
      times.push({ view, page: p, width: canvas.width, each });
    }
  }
  return times;
}, Redraws);
// After one visit, with no network: the page from the service worker's cache, to ready.
const offline = await openPage(await browser.createBrowserContext());
site.sent.length = 0;
await offline.goto(address);
await offline.waitForSelector('body[data-ready="true"]');
const firsts = new Map();
for (const file of site.sent) if (!firsts.has(file.name)) firsts.set(file.name, file.bytes);
await offline.waitForFunction(() => navigator.serviceWorker.controller !== null);
site.offline = true;
const cachedReady = [];
for (let run = 0; run < Runs; ++run) {
  await offline.reload();
  await offline.waitForSelector('body[data-ready="true"]');
  cachedReady.push(await offline.evaluate(() => window.stumpline.state.timings.readyMs));
}
site.offline = false;

// A phone (390 x 844 CSS pixels at 3 device pixels each), the page fitted to its width.
const phone = await openPage(await browser.createBrowserContext());
await phone.setViewport({ width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
await phone.goto(address);
await phone.waitForSelector('body[data-ready="true"]');
await (await phone.$('#chooser')).uploadFile(match);
await phone.waitForFunction(() => window.stumpline.state.timings.openToFirstPageMs !== undefined);
const phoneRedraws = await phone.evaluate((count) => {
  const canvas = document.getElementById('sheet');
  const each = [];
  for (let k = 0; k < count; ++k) {
    const started = performance.now();
    window.stumpline.redraw();
    canvas.getContext('2d').getImageData(0, 0, 1, 1);
    each.push(performance.now() - started);
  }
  return { each, width: canvas.width };
}, Redraws);
await browser.close();
server.close();

console.log(`load to ready (core compiled, font loaded): median ${ms(median(ready))}`);
console.log(`file chosen to first page drawn: median ${ms(median(firstPage))}`);
console.log(`load to first page drawn: median ${ms(median(ready.map((r, k) => r + firstPage[k])))}`);
console.log(`load to ready from the service worker's cache, no network: median ${ms(median(cachedReady))}`);
console.log(`redraw of detail page 1 at a phone's size (${phoneRedraws.width} px wide): median ${ms(median(phoneRedraws.each))}, slowest ${ms(Math.max(...phoneRedraws.each))}`);
for (const { view, page: p, width, each } of redraws)
  console.log(`redraw of ${view} page ${p} at 150 dpi (${width} px wide): median ${ms(median(each))}, slowest ${ms(Math.max(...each))}`);
let total = 0;
for (const file of ['core.wasm', 'core.js']) {
  const bytes = readFileSync(join(siteDir, file));
  const gzipped = gzipSync(bytes, { level: 9 }).length;
  total += gzipped;
  console.log(`${file}: ${(statSync(join(siteDir, file)).size / 1024).toFixed(1)} KB, gzipped ${(gzipped / 1024).toFixed(1)} KB`);
}
console.log(`core gzipped in all: ${(total / 1024).toFixed(1)} KB`);
const sent = [...firsts.values()].reduce((sum, bytes) => sum + bytes, 0);
console.log(`the site's first load as sent (brotli where taken): ${(sent / 1024).toFixed(1)} KB in ${firsts.size} files`);
