// The web page as an app, in Debian's headless Chromium: offline starts and updates through its
// service worker, recent matches and the address, the phone layout and its gestures, keyboard use,
// axe-core's checks and the figures of the text alternative against the JSON's, zip archives and
// their bombs, and files given early, drops and print.
// Usage: node app_test.mjs SITE_DIR STUMPLINE OUT_DIR MATCHES_DIR
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { cpSync, mkdirSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { basename, join } from 'node:path';
import { AxePuppeteer } from '@axe-core/puppeteer';
import { WaitMs, launchChromium, openPage, serveSite } from './browser.mjs';
import { zipArchive } from './zip_file.mjs';

const [siteDir, stumpline, outDir, matchesDir] = process.argv.slice(2);
const jsonMatches = readdirSync(matchesDir).filter((name) => name.endsWith('.json')).sort().map((name) => join(matchesDir, name));
const fourInnings = jsonMatches.find((path) => basename(path).startsWith('test-'));
const Phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

rmSync(outDir, { recursive: true, force: true });
mkdirSync(outDir, { recursive: true });

let served;
let browser;

before(async () => {
  served = await serveSite(siteDir);
  browser = await launchChromium();
});

after(async () => {
  await browser?.close();
  served?.server.close();
});

// Each test's page in a browser context of its own: its own service worker, caches and storage.
async function freshPage() {
  return openPage(await browser.createBrowserContext());
}

async function readyPage(viewport = { width: 1280, height: 900 }) {
  const page = await freshPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  page.errors = errors;
  await page.setViewport(viewport);
  await page.goto(served.address);
  await page.waitForSelector('body[data-ready="true"]');
  return page;
}

const bodyState = (page) => page.evaluate(() => ({ ...document.body.dataset, status: document.getElementById('status').textContent }));

async function choose(page, ...paths) {
  await (await page.$('#chooser')).uploadFile(...paths);
}

async function waitForStatus(page, text) {
  await page.waitForFunction((t) => document.getElementById('status').textContent === t, {}, text);
}

async function closeMessage(page) {
  const message = await page.evaluate(() => {
    const dialog = document.getElementById('message');
    return dialog.open ? { caption: document.getElementById('message-caption').textContent, text: document.getElementById('message-text').textContent } : null;
  });
  if (message !== null) await page.click('#message button');
  return message;
}

function writeFile(name, bytes) {
  const path = join(outDir, name);
  writeFileSync(path, bytes);
  return path;
}

function matchZip() {
  return writeFile('matches.zip', zipArchive(jsonMatches.slice(0, 4).map((path) => ({ name: `json/${basename(path)}`, data: readFileSync(path) }))));
}

// ---- The figures a Cricsheet match's JSON gives, worked out here from its deliveries --------

const BowlersWickets = ['bowled', 'caught', 'caught and bowled', 'lbw', 'stumped', 'hit wicket'];

function jsonFigures(path) {
  const match = JSON.parse(readFileSync(path, 'utf8'));
  return match.innings.map((innings) => {
    const batters = new Map();
    const bowlers = new Map();
    let total = 0;
    for (const over of innings.overs || []) {
      for (const ball of over.deliveries) {
        total += ball.runs.total;
        batters.set(ball.batter, (batters.get(ball.batter) || 0) + ball.runs.batter);
        const extras = ball.extras || {};
        const conceded = ball.runs.batter + (extras.wides || 0) + (extras.noballs || 0);
        const bowler = bowlers.get(ball.bowler) || { runs: 0, wickets: 0 };
        bowler.runs += conceded;
        for (const wicket of ball.wickets || []) if (BowlersWickets.includes(wicket.kind)) ++bowler.wickets;
        bowlers.set(ball.bowler, bowler);
      }
    }
    for (const penalty of ['pre', 'post']) total += innings.penalty_runs?.[penalty] || 0;
    return { team: innings.team, batters, bowlers, total };
  });
}

describe('the web page as an app', () => {
  test('starts offline after one visit, opens a match, a zip and a recent match, and takes an update at the next start', async () => {
    const page = await readyPage();
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    const match = jsonMatches[0];
    await choose(page, match);
    await waitForStatus(page, basename(match));
    // Kept among the recent matches, and named in the address.
    await page.waitForFunction(() => location.hash.startsWith('#match='));
    const version = (await bodyState(page)).version;
    assert.match(version, /^[0-9a-f]{12}$/);

    served.site.offline = true;
    try {
      await page.reload();
      await page.waitForSelector('body[data-ready="true"]');
      // The address named the match: it is shown again from the recent matches.
      await waitForStatus(page, basename(match));
      assert.equal((await bodyState(page)).view, 'detail');
      await choose(page, fourInnings);
      await waitForStatus(page, basename(fourInnings));
      const zip = matchZip();
      await choose(page, zip);
      await waitForStatus(page, `matches.zip/json/${basename(jsonMatches[0])}`);
      const recent = await page.$$eval('#recent option', (options) => options.map((o) => o.textContent));
      assert.ok(recent.includes(basename(fourInnings)), recent.join(', '));
      const key = await page.$$eval('#recent option', (options, name) => options.find((o) => o.textContent === name).value, basename(fourInnings));
      await page.select('#recent', key);
      await waitForStatus(page, basename(fourInnings));
      assert.deepEqual(page.errors, []);
    } finally {
      served.site.offline = false;
    }

    // A new version of the site: fetched in the background on the next start, and the start after
    // it runs the new version and says so.
    const newSite = join(outDir, 'new-site');
    cpSync(siteDir, newSite, { recursive: true });
    const newVersion = 'a1b2c3d4e5f6';
    for (const name of ['sw.js', 'site-version.txt']) {
      rmSync(join(newSite, `${name}.gz`), { force: true });
      rmSync(join(newSite, `${name}.br`), { force: true });
      writeFileSync(join(newSite, name), readFileSync(join(newSite, name), 'utf8').replaceAll(version, newVersion));
    }
    served.site.dir = newSite;
    try {
      await page.reload();
      await page.waitForSelector('body[data-ready="true"]');
      await page.waitForFunction(() => document.getElementById('site-note').textContent === 'A new version of Stumpline Viewer has been fetched: it starts the next time the page is opened.');
      assert.equal((await bodyState(page)).version, version);
      await page.reload();
      await page.waitForSelector('body[data-ready="true"]');
      assert.equal((await bodyState(page)).version, newVersion);
      assert.equal(await page.$eval('#site-note', (note) => note.textContent), `Stumpline Viewer has been updated (version ${newVersion}).`);
    } finally {
      served.site.dir = siteDir;
    }
    await page.close();
  });

  test('opens a match shared to the installed app', async () => {
    const page = await readyPage();
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    // What the browser's share sheet sends the share target: the files, posted as a form.
    await page.evaluate(async (name, text) => {
      const form = new FormData();
      form.append('matches', new File([text], name));
      await fetch('share', { method: 'POST', body: form });
    }, basename(fourInnings), readFileSync(fourInnings, 'utf8'));
    await page.goto(`${served.address}?shared`);
    await waitForStatus(page, basename(fourInnings));
    assert.equal(await page.evaluate(() => location.search), '');
    await page.close();
  });

  test('keeps the match, view and page in the address, for reload and Back, and remembers the zoom', async () => {
    const page = await readyPage();
    await choose(page, fourInnings);
    await waitForStatus(page, basename(fourInnings));
    await page.click('#view-summary');
    await page.click('#next-page');
    await page.click('#zoom-in');
    assert.match(await page.evaluate(() => location.hash), /view=summary&page=2$/);
    await page.reload();
    await page.waitForFunction(() => document.body.dataset.page === '2');
    const reloaded = await bodyState(page);
    assert.equal(reloaded.view, 'summary');
    assert.equal(reloaded.status, basename(fourInnings));
    const zoom = Number(reloaded.zoom);
    await page.goBack();
    await page.waitForFunction(() => document.body.dataset.page === '1');
    assert.equal((await bodyState(page)).view, 'summary');
    await page.goBack();
    await page.waitForFunction(() => document.body.dataset.view === 'detail');
    assert.equal(Number((await bodyState(page)).zoom), zoom);
    await page.goForward();
    await page.waitForFunction(() => document.body.dataset.view === 'summary');
    // A recent match removed is gone from the list.
    const key = await page.$eval('#recent option:nth-child(2)', (option) => option.value);
    await page.select('#recent', key);
    await page.click('#forget');
    await page.waitForFunction((k) => ![...document.querySelectorAll('#recent option')].some((o) => o.value === k), {}, key);
    await page.close();
  });

  test('on a phone: one toolbar row of targets a finger can hit, swipes turn pages, zoom stays within the canvas bound', async () => {
    const page = await readyPage(Phone);
    await choose(page, fourInnings);
    await waitForStatus(page, basename(fourInnings));
    // Upright and on its side.
    for (const viewport of [Phone, { ...Phone, width: Phone.height, height: Phone.width }]) {
      await page.setViewport(viewport);
      const bar = await page.evaluate(() => {
        const shown = [...document.querySelectorAll('.toolbar button, .toolbar select')].filter((e) => e.getClientRects().length > 0);
        return { rows: new Set(shown.map((e) => Math.round(e.getBoundingClientRect().top))).size,
          small: shown.map((e) => ({ id: e.id, ...e.getBoundingClientRect().toJSON() })).filter((r) => r.width < 44 || r.height < 44),
          right: Math.max(...shown.map((e) => e.getBoundingClientRect().right)) };
      });
      const named = `${viewport.width} x ${viewport.height}`;
      assert.equal(bar.rows, 1, named);
      assert.deepEqual(bar.small, [], named);
      assert.ok(bar.right <= viewport.width, `${named}: the toolbar reaches ${bar.right} px`);
      await page.screenshot({ path: join(outDir, `phone-${viewport.width}x${viewport.height}.png`) });
    }
    await page.setViewport(Phone);

    // Fingers on the screen through Chromium's own touch input: each event lists the touches still down.
    const input = await page.createCDPSession();
    const touch = (type, points) => input.send('Input.dispatchTouchEvent', { type, touchPoints: points.map(([x, y], id) => ({ x, y, id })) });
    const swipe = async (from, to) => {
      await touch('touchStart', [[from, 500]]);
      await touch('touchMove', [[(from + to) / 2, 505]]);
      await touch('touchMove', [[to, 505]]);
      await touch('touchEnd', []);
    };
    await swipe(320, 60);
    await page.waitForFunction(() => document.body.dataset.page === '2');
    await swipe(60, 320);
    await page.waitForFunction(() => document.body.dataset.page === '1');

    // Zoomed in to the top, the canvas keeps within its bound and covers the part in view.
    for (let k = 0; k < 12; ++k) await page.click('#zoom-in');
    const zoomed = await page.evaluate(() => {
      const canvas = document.getElementById('sheet');
      const space = document.getElementById('sheet-space').getBoundingClientRect();
      return { zoom: Number(document.body.dataset.zoom), pixels: canvas.width * canvas.height, bound: window.stumpline.maxCanvasPixels,
        spaceWidth: space.width, canvasWidth: canvas.getBoundingClientRect().width };
    });
    assert.equal(zoomed.zoom, 4);
    assert.ok(zoomed.pixels <= zoomed.bound, `${zoomed.pixels} pixels`);
    assert.ok(zoomed.spaceWidth > 3000, `the sheet is ${zoomed.spaceWidth} CSS px wide`);
    await page.evaluate(() => { document.getElementById('desk').scrollTo(1200, 1500); });
    await page.waitForFunction(() => Number(document.getElementById('sheet').style.top.replace('px', '')) > 1000);
    await page.screenshot({ path: join(outDir, 'phone-zoomed.png') });

    // A double tap goes back to the width; another zooms in.
    const tap = async () => {
      await touch('touchStart', [[200, 400]]);
      await touch('touchEnd', []);
    };
    await tap();
    await tap();
    await page.waitForFunction(() => Number(document.body.dataset.zoom) < 1);
    await page.screenshot({ path: join(outDir, 'phone-fitted.png') });
    // Two fingers spread apart zoom in, and the sheet is drawn afresh at the zoom they lifted at.
    const fitted = Number((await bodyState(page)).zoom);
    await touch('touchStart', [[150, 400], [240, 400]]);
    await touch('touchMove', [[120, 400], [270, 400]]);
    await touch('touchMove', [[105, 400], [285, 400]]);
    await touch('touchEnd', []);
    await page.waitForFunction((z) => Number(document.body.dataset.zoom) > z, {}, fitted);
    const pinched = await page.evaluate(() => ({ zoom: Number(document.body.dataset.zoom), transform: document.getElementById('sheet-space').style.transform,
      width: document.getElementById('sheet').width, cssWidth: document.getElementById('sheet').getBoundingClientRect().width }));
    assert.ok(Math.abs(pinched.zoom / fitted - 2) < 0.01, `pinched from ${fitted} to ${pinched.zoom}`);
    assert.equal(pinched.transform, '');
    assert.equal(pinched.width, Math.round(pinched.cssWidth * 3));
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  test('by keyboard alone: opens with Ctrl+O, changes the view, zooms, scrolls and turns pages', async () => {
    const page = await readyPage();
    const [chooser] = await Promise.all([page.waitForFileChooser(), page.keyboard.down('Control').then(() => page.keyboard.press('o'))]);
    await page.keyboard.up('Control');
    await chooser.accept([fourInnings]);
    await waitForStatus(page, basename(fourInnings));
    const focusOn = async (id) => {
      for (let k = 0; k < 40; ++k) {
        if (await page.evaluate((i) => document.activeElement?.id === i, id)) return;
        await page.keyboard.press('Tab');
      }
      assert.fail(`Tab never reaches #${id}`);
    };
    await focusOn('view-summary');
    await page.keyboard.press('Enter');
    assert.equal((await bodyState(page)).view, 'summary');
    await focusOn('view-detail');
    await page.keyboard.press('Space');
    assert.equal((await bodyState(page)).view, 'detail');
    await focusOn('desk');
    const focusRing = await page.evaluate(() => getComputedStyle(document.activeElement).outlineStyle);
    assert.equal(focusRing, 'solid');
    await page.keyboard.press('+');
    assert.ok(Number((await bodyState(page)).zoom) > 1);
    await page.keyboard.press('ArrowDown');
    assert.equal(await page.$eval('#desk', (desk) => desk.scrollTop), 40);
    await page.keyboard.press('End');
    assert.equal((await bodyState(page)).page, (await bodyState(page)).pages);
    await page.keyboard.press('PageUp');
    assert.equal(Number((await bodyState(page)).page), Number((await bodyState(page)).pages) - 1);
    await page.close();
  });

  test('axe-core finds no serious or critical fault on the empty page, a match and a message', async () => {
    const page = await readyPage();
    const faults = async (what) => {
      const results = await new AxePuppeteer(page).analyze();
      return results.violations.filter((v) => v.impact === 'serious' || v.impact === 'critical')
        .map((v) => `${what}: ${v.id} (${v.nodes.map((n) => n.target.join(' ')).join(', ')})`);
    };
    const found = [...await faults('empty page')];
    await choose(page, fourInnings);
    await waitForStatus(page, basename(fourInnings));
    found.push(...await faults('a match'));
    await choose(page, writeFile('damaged.json', '{"meta": '));
    await page.waitForSelector('#message[open]');
    found.push(...await faults('a message'));
    await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: 'dark' }]);
    found.push(...await faults('a message, dark'));
    await closeMessage(page);
    found.push(...await faults('a match, dark'));
    await page.screenshot({ path: join(outDir, 'desktop-dark.png') });
    assert.deepEqual(found, []);
    await page.close();
  });

  test('the text beside the sheet holds each page\'s figures, as the JSON gives them', async () => {
    const page = await readyPage();
    let checked = 0;
    for (const match of jsonMatches) {
      await choose(page, match);
      await waitForStatus(page, basename(match));
      await closeMessage(page);
      const innings = jsonFigures(match);
      const pages = Number((await bodyState(page)).pages);
      const order = [];  // the innings' captions, in the order the pages show them
      for (let p = 1; p <= pages; ++p) {
        if (p > 1) await page.click('#next-page');
        const tables = await page.$$eval('#figures-tables table', (all) => all.map((table) => ({
          caption: table.caption.textContent,
          heads: [...table.tHead.rows[0].cells].map((c) => c.textContent),
          rows: [...table.tBodies[0].rows].map((row) => [...row.cells].map((c) => c.textContent)) })));
        const label = await page.$eval('#sheet', (canvas) => canvas.getAttribute('aria-label'));
        assert.match(label, new RegExp(`Page ${p} of ${pages}, detail view`));
        for (const table of tables) {
          const caption = table.caption.slice(0, table.caption.lastIndexOf(': '));
          if (!order.includes(caption)) order.push(caption);
          const figures = innings[order.indexOf(caption)];
          assert.ok(caption.startsWith(`${figures.team}, `), `${match}: ${table.caption} is not ${figures.team}'s`);
          const cell = (row, name) => row[table.heads.indexOf(name)];
          if (table.caption.endsWith(': batting')) {
            for (const row of table.rows) {
              const batter = cell(row, 'Batter');
              if (batter === 'Extras') continue;
              if (batter === 'Total') {
                assert.equal(Number(cell(row, 'Runs')), figures.total, `${match} ${table.caption}: total`);
                continue;
              }
              // A retired batter who came back: the runs before are in brackets, outside the total.
              if (cell(row, 'Runs').startsWith('(')) continue;
              assert.equal(Number(cell(row, 'Runs') || 0), figures.batters.get(batter) || 0, `${match} ${table.caption}: ${batter}`);
              ++checked;
            }
          } else if (table.caption.endsWith(': bowling')) {
            for (const row of table.rows) {
              const bowler = figures.bowlers.get(cell(row, 'Bowler'));
              assert.ok(bowler !== undefined, `${match}: ${cell(row, 'Bowler')} bowled no ball`);
              assert.equal(Number(cell(row, 'Runs') || 0), bowler.runs, `${match} ${table.caption}: ${cell(row, 'Bowler')}'s runs`);
              assert.equal(Number(cell(row, 'Wickets') || 0), bowler.wickets, `${match} ${table.caption}: ${cell(row, 'Bowler')}'s wickets`);
              ++checked;
            }
          }
        }
      }
      const result = JSON.parse(readFileSync(match, 'utf8')).info.outcome;
      if (pages > 0 && result?.winner !== undefined)
        assert.ok((await page.$eval('#figures-tables', (t) => t.textContent)).includes(`Result: ${result.winner} won`), `${match}: the result`);
    }
    assert.ok(checked > 200, `${checked} rows checked`);
    await page.close();
  });

  test('opens a zip of real matches as a list of them, and refuses its bombs within the core\'s bounds', async () => {
    const page = await readyPage();
    await choose(page, matchZip());
    const first = `matches.zip/json/${basename(jsonMatches[0])}`;
    await waitForStatus(page, first);
    const listed = await page.$$eval('#matches option', (options) => options.map((o) => o.textContent));
    assert.deepEqual(listed, jsonMatches.slice(0, 4).map((path) => `matches.zip/json/${basename(path)}`));
    await page.select('#matches', '2');
    await waitForStatus(page, listed[2]);

    const memory = () => page.evaluate(() => window.stumpline.state.core.module.HEAPU8.length);
    const before = await memory();
    const spaces = Buffer.alloc(200 * 1024 * 1024, ' ');
    spaces.write('{', 0);
    const real = readFileSync(jsonMatches[0]);
    const bombs = [
      ['inflates.zip', [{ name: 'bomb.json', data: spaces, declared: 1024 }],
        'Cannot take the match from the archive: it inflates past the size the archive declares for it (1024 bytes).'],
      ['large.zip', [{ name: 'large.json', data: spaces }], /^Cannot take the match from the archive: it is too large to be a match \(209715200 bytes\)\.$/],
      ['shared.zip', [{ name: 'a.json', data: real }, { name: 'b.json', sharesWith: 'a.json' }], null],
    ];
    for (const [name, members, refusal] of bombs) {
      await choose(page, writeFile(name, zipArchive(members)));
      if (refusal === null) {
        // The first member reads; the one sharing its data is refused when chosen.
        await waitForStatus(page, `${name}/a.json`);
        await page.select('#matches', '1');
      }
      await page.waitForSelector('#message[open]');
      const message = await closeMessage(page);
      if (refusal === null) assert.equal(message.text, 'Not read: its data in the archive is also that of a.json, which is read once.');
      else if (refusal instanceof RegExp) assert.match(message.text, refusal);
      else assert.equal(message.text, refusal);
    }
    const grown = (await memory()) - before;
    assert.ok(grown <= 64 * 1024 * 1024, `the core's memory grew by ${grown} bytes`);
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  test('takes a file dropped before it is ready, and opens it when it is', async () => {
    let release;
    const held = new Promise((resolve) => { release = resolve; });
    served.site.hold = (name) => (name === 'core.wasm' ? held : Promise.resolve());
    const page = await freshPage();
    try {
      const loading = page.goto(served.address, { waitUntil: 'domcontentloaded' });
      // The page's script has run (its hooks for the tests are there), and the core is still held.
      await page.waitForFunction(() => window.stumpline !== undefined);
      const dropped = await page.evaluate((name, text) => {
        const transfer = new DataTransfer();
        transfer.items.add(new File([text], name));
        const drop = new DragEvent('drop', { dataTransfer: transfer, bubbles: true, cancelable: true });
        document.getElementById('hint').dispatchEvent(drop);
        return { taken: drop.defaultPrevented, ready: document.body.dataset.ready === 'true' };
      }, basename(fourInnings), readFileSync(fourInnings, 'utf8'));
      assert.deepEqual(dropped, { taken: true, ready: false });
      release();
      await loading;
      await waitForStatus(page, basename(fourInnings));
    } finally {
      served.site.hold = async () => {};
      release();
    }
    await page.close();
  });

  test('holds a drop while a message is open, and opens it once the message is closed', async () => {
    const page = await readyPage();
    await choose(page, fourInnings);
    await waitForStatus(page, basename(fourInnings));
    await choose(page, writeFile('damaged.json', '{"meta": '));
    await page.waitForSelector('#message[open]');
    const other = jsonMatches[0];
    await page.evaluate((name, text) => {
      const transfer = new DataTransfer();
      transfer.items.add(new File([text], name));
      document.getElementById('message').dispatchEvent(new DragEvent('drop', { dataTransfer: transfer, bubbles: true, cancelable: true }));
    }, basename(other), readFileSync(other, 'utf8'));
    await new Promise((done) => setTimeout(done, 300));
    assert.equal((await bodyState(page)).status, basename(fourInnings));
    await closeMessage(page);
    await waitForStatus(page, basename(other));
    await page.close();
  });

  test('shows no stray box on the empty page', async () => {
    const page = await readyPage();
    const box = await page.$eval('#sheet', (canvas) => canvas.getBoundingClientRect().toJSON());
    assert.equal(box.width * box.height, 0);
    await page.close();
  });

  test('prints a notice alone when no match is open, and Ctrl+P then says so', async () => {
    const page = await readyPage();
    const empty = join(outDir, 'printed-empty.pdf');
    await page.pdf({ path: empty, preferCSSPageSize: true, printBackground: true });
    assert.match(execFileSync('pdftotext', [empty, '-'], { encoding: 'utf8' }), /No match is open/);
    await page.keyboard.down('Control');
    await page.keyboard.press('p');
    await page.keyboard.up('Control');
    assert.match((await closeMessage(page))?.text ?? '', /^No match is open/);
    await page.close();
  });

  test('prints the sheet at true size', async () => {
    const page = await readyPage();
    await choose(page, fourInnings);
    await waitForStatus(page, basename(fourInnings));
    const printed = join(outDir, 'printed.pdf');
    await page.pdf({ path: printed, preferCSSPageSize: true, printBackground: true });
    // The words spread over the page as far as in the tool's PDF of the match, to 0.3 %: the same
    // size on A4 (Chromium's and cairo's texts may sit a point apart, never a page's 2 % apart).
    const tools = join(outDir, 'tool.pdf');
    execFileSync(stumpline, ['pdf', fourInnings, '-o', tools]);
    const words = (path) => {
      const found = new Map();
      for (const [, x, y, word] of execFileSync('pdftotext', ['-f', '1', '-l', '1', '-bbox', path, '-'], { encoding: 'utf8' })
        .matchAll(/<word xMin="([\d.]+)" yMin="([\d.]+)"[^>]*>([^<]+)</g)) found.set(word, found.has(word) ? null : [Number(x), Number(y)]);
      return found;
    };
    const [ours, theirs] = [words(printed), words(tools)];
    const common = [...ours.keys()].filter((word) => ours.get(word) !== null && theirs.get(word));
    assert.ok(common.length >= 20, `${common.length} words in common`);
    for (const axis of [0, 1]) {
      const spread = (places) => Math.max(...places.map((p) => p[axis])) - Math.min(...places.map((p) => p[axis]));
      const [printedSpread, toolSpread] = [spread(common.map((w) => ours.get(w))), spread(common.map((w) => theirs.get(w)))];
      assert.ok(Math.abs(printedSpread / toolSpread - 1) <= 0.003, `${axis === 0 ? 'across' : 'down'}: ${printedSpread} against ${toolSpread}`);
    }
    await page.close();
  });

  test('serves the site compressed', async () => {
    served.site.sent.length = 0;
    const page = await readyPage();
    await page.close();
    const core = served.site.sent.find((file) => file.name === 'core.wasm');
    assert.equal(core?.encoding, 'br');
    // The page's own load, without the service worker's copies of the same files.
    const firsts = new Map();
    for (const file of served.site.sent) if (!firsts.has(file.name)) firsts.set(file.name, file.bytes);
    const total = [...firsts.values()].reduce((sum, bytes) => sum + bytes, 0);
    console.log(`the site's load, compressed: ${(total / 1024).toFixed(1)} KB in ${firsts.size} files`);
  });
});
