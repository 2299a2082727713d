// The web page in Debian's headless Chromium, against the command-line tool on the same matches:
// opening by the chooser and by a drop, the views, paging and zoom by keys, both downloads byte
// for byte, the printed PDF, page 1 against the tool's PNG, a refused file, and no request after
// load. Usage: node page_test.mjs SITE_DIR STUMPLINE OUT_DIR MATCH...
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { existsSync, mkdirSync, readFileSync, readdirSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { basename, extname, join, resolve } from 'node:path';
import { WaitMs, launchChromium, openPage, serveSite } from './browser.mjs';

const [siteDir, stumplineGiven, outDir, ...matches] = process.argv.slice(2);
// The tool is run from other folders too.
const stumpline = resolve(stumplineGiven);
// Mean difference of the canvas's page 1 at 150 dpi from the tool's PNG, in grey levels of 255:
// the two draw the same calls with the same face, but through different rasterisers (Skia and
// cairo with FreeType), which place glyph edges and antialias differently, the more so the more
// text a page has, and measure texts a little differently (a title fitted to its room may keep one
// letter more or less; a fall-of-wickets name at the edge of its box may keep its initials on one
// and not the other: 4.04 for shield-1391777's detail page; with the running score's small
// figures 4.21 for timed-out's). Seen over the samples and the 240 corpus matches before the
// running score: at most 3.7 (detail), 6.2 (summary), 3.7 (charts); page 1 of another match
// differs by 5.1 and more (detail) and 9.2 and more (summary), a sheet moved by 2 pixels by 12.
const MeanDifferenceBound = { detail: 4.5, summary: 7.0, charts: 4.0 };
const Views = ['detail', 'summary', 'charts'];
const ViewOptions = [[], ['--summary'], ['--charts']];

rmSync(outDir, { recursive: true, force: true });
mkdirSync(outDir, { recursive: true });
const downloads = join(outDir, 'downloads');
mkdirSync(downloads);

function tool(args) {
  return spawnSync(stumpline, args, { encoding: 'utf8' });
}

function pdfInfo(path) {
  const info = execFileSync('pdfinfo', ['-enc', 'UTF-8', path], { encoding: 'utf8' });
  const field = (name) => (info.match(new RegExp(`^${name}:\\s*(.*)$`, 'm')) || [])[1];
  return { pages: Number(field('Pages')), title: field('Title'), size: field('Page size') };
}

// How often each character but white space stands in the PDF's text.
function letterCounts(path) {
  const counts = new Map();
  for (const letter of execFileSync('pdftotext', ['-enc', 'UTF-8', path, '-'], { encoding: 'utf8' }).replace(/\s+/g, ''))
    counts.set(letter, (counts.get(letter) || 0) + 1);
  return counts;
}

// What the tool makes of a match: the title and the page count of each view.
function toolSheet(match) {
  const pages = Views.map((view, k) => {
    const pdf = join(outDir, `${basename(match)}-${view}.pdf`);
    const run = tool(['pdf', ...ViewOptions[k], match, '-o', pdf]);
    return run.status === 0 ? pdfInfo(pdf).pages : 0;
  });
  const title = pdfInfo(join(outDir, `${basename(match)}-detail.pdf`)).title;
  return { title, pages };
}

// The tool's words for a refused file, without its "stumpline: PATH: " before them.
function toolRefusal(match) {
  const run = tool(['pdf', match, '-o', join(outDir, 'refused.pdf')]);
  assert.notEqual(run.status, 0);
  return run.stderr.trim().slice(`stumpline: ${match}: `.length);
}

let server;
let browser;
let page;
let address;
const requestsAfterLoad = [];
const pageErrors = [];

async function pageState() {
  return page.evaluate(() => ({ ...document.body.dataset, title: document.title }));
}

async function waitForOpen(name) {
  await page.waitForFunction((n) => document.getElementById('status').textContent === n, {}, name);
  return pageState();
}

async function chooseFile(match) {
  const chooser = await page.$('#chooser');
  await chooser.uploadFile(match);
}

// A drop of the files on the page, as the browser delivers one: a DataTransfer holding them.
async function dropFiles(files) {
  const described = files.map((path) => ({ name: basename(path), bytes: readFileSync(path).toString('base64'),
    saved: statSync(path).mtimeMs }));
  await page.evaluate((list) => {
    const transfer = new DataTransfer();
    for (const file of list) {
      const bytes = Uint8Array.from(atob(file.bytes), (c) => c.charCodeAt(0));
      transfer.items.add(new File([bytes], file.name, { lastModified: file.saved }));
    }
    document.getElementById('desk').dispatchEvent(new DragEvent('drop', { dataTransfer: transfer, bubbles: true, cancelable: true }));
  }, described);
}

async function setView(view) {
  await page.click(`#view-${view}`);
  await page.waitForFunction((v) => document.body.dataset.view === v, {}, view);
  return pageState();
}

async function closeMessage() {
  const message = await page.evaluate(() => {
    const dialog = document.getElementById('message');
    if (!dialog.open) return null;
    return { caption: document.getElementById('message-caption').textContent, text: document.getElementById('message-text').textContent };
  });
  if (message !== null) await page.click('#message button');
  return message;
}

async function waitForDownload(name) {
  const path = join(downloads, name);
  for (const deadline = Date.now() + WaitMs; Date.now() < deadline;) {
    if (existsSync(path) && !readdirSync(downloads).some((f) => f.endsWith('.crdownload'))) return readFileSync(path);
    await new Promise((done) => setTimeout(done, 50));
  }
  throw new Error(`no download ${name} within ${WaitMs} ms`);
}

// In a page of its own: the mean difference in grey of two PNGs of one size, and how many pixels
// of the first are inked.
async function meanDifference(a, b) {
  const pixels = async (url) => {
    const image = new Image();
    image.src = url;
    await image.decode();
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    return { width: image.width, height: image.height, data: context.getImageData(0, 0, image.width, image.height).data };
  };
  const [x, y] = [await pixels(a), await pixels(b)];
  if (x.width !== y.width || x.height !== y.height) return { size: [x.width, x.height, y.width, y.height] };
  let total = 0;
  let inked = 0;
  for (let k = 0; k < x.data.length; k += 4) {
    const grey = (x.data[k] + x.data[k + 1] + x.data[k + 2]) / 3;
    total += Math.abs(grey - (y.data[k] + y.data[k + 1] + y.data[k + 2]) / 3);
    if (grey < 128) ++inked;
  }
  return { mean: total / (x.data.length / 4), inked };
}

async function sheetPng() {
  return page.evaluate(() => document.getElementById('sheet').toDataURL('image/png'));
}

before(async () => {
  ({ server, address } = await serveSite(siteDir));
  browser = await launchChromium();
  page = await openPage(browser);
  await page.setViewport({ width: 1280, height: 1000 });
  page.on('pageerror', (error) => pageErrors.push(error.message));
  await page.goto(address);
  await page.waitForSelector('body[data-ready="true"]');
  page.on('request', (request) => requestsAfterLoad.push(request.url()));
  const session = await page.createCDPSession();
  await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
});

after(async () => {
  await browser?.close();
  server?.close();
});

describe('the web page', () => {
  test('opens each match by the chooser with the tool\'s title and page counts in every view', async () => {
    for (const match of matches) {
      const expected = toolSheet(match);
      await chooseFile(match);
      await waitForOpen(basename(match));
      await closeMessage();
      const counts = [];
      for (const view of Views) counts.push(Number((await setView(view)).pages));
      assert.deepEqual(counts, expected.pages, match);
      assert.equal((await pageState()).title, `${expected.title} - Stumpline Viewer`, match);
      await setView('detail');
    }
  });

  test('opens each match by a drop, and several dropped matches as a list to pick from', async () => {
    for (const match of matches) {
      await dropFiles([match]);
      const shown = await waitForOpen(basename(match));
      await closeMessage();
      assert.equal(Number(shown.pages), toolSheet(match).pages[0], match);
    }
    const [first, second] = matches;
    await dropFiles([first, second]);
    await waitForOpen(basename(first));
    await closeMessage();
    const listed = await page.evaluate(() => [...document.querySelectorAll('#matches option')].map((o) => o.textContent));
    assert.deepEqual(listed, [basename(first), basename(second)]);
    await page.select('#matches', '1');
    await waitForOpen(basename(second));
    await closeMessage();
  });

  test('scrolls the sheet by keys before turning its pages, and zooms', async (t) => {
    const test = matches.find((m) => basename(m).startsWith('test-'));
    if (test === undefined) return t.skip('no four-innings Test among the matches');
    await chooseFile(test);
    const opened = await waitForOpen(basename(test));
    const last = Number(opened.pages);
    assert.ok(last >= 3);
    // The sheet fitted to 1280 pixels is taller than the desk: a step down scrolls it, a step from
    // its bottom edge turns the page, shown from its top; up from the top shows the page before
    // from its bottom.
    const scroll = () => page.$eval('#desk', (desk) => ({ top: desk.scrollTop, limit: desk.scrollHeight - desk.clientHeight }));
    const steps = [['End', last, 'top'], ['Home', 1, 'top'], ['PageDown', 1, 'middle'], ['End', last, 'top'],
      ['PageUp', last - 1, 'bottom'], ['ArrowDown', last, 'top'], ['Home', 1, 'top'], ['ArrowUp', 1, 'top']];
    for (const [key, expected, where] of steps) {
      await page.keyboard.press(key);
      const { top, limit } = await scroll();
      assert.ok(limit > 0, 'the sheet is taller than the desk');
      assert.equal(Number((await pageState()).page), expected, key);
      const found = top === 0 ? 'top' : top >= limit - 1 ? 'bottom' : 'middle';
      assert.equal(found, where, `${key}: scrolled to ${top} of ${limit}`);
    }
    await page.click('#zoom-actual');
    assert.equal(Number((await pageState()).zoom), 1);
    await page.keyboard.press('+');
    assert.equal(Number((await pageState()).zoom), 1.25);
    await page.keyboard.press('-');
    await page.keyboard.press('-');
    assert.equal(Number((await pageState()).zoom), 0.8);
    const width = await page.evaluate(() => document.getElementById('sheet').width);
    assert.equal(width, Math.round(210 / 25.4 * Math.round(96 * 0.8)));
    await page.click('#zoom-fit');
  });

  test('downloads the same .xlsx and .xls as the tool', async () => {
    // Chromium asks before a tab's eleventh download, so each match downloads from a tab of its own.
    const main = page;
    try {
      for (const match of matches) {
        page = await openPage(browser);
        await page.goto(address);
        await page.waitForSelector('body[data-ready="true"]');
        await downloadBoth(match);
        await page.close();
      }
    } finally {
      page = main;
      await page.bringToFront();
    }
  });

  async function downloadBoth(match) {
    {
      await chooseFile(match);
      await waitForOpen(basename(match));
      await closeMessage();
      const stem = basename(match, extname(match));
      for (const kind of ['xlsx', 'xls']) {
        rmSync(join(downloads, `${stem}.${kind}`), { force: true });
        await page.click(`#download-${kind}`);
        const got = await waitForDownload(`${stem}.${kind}`);
        const made = join(outDir, `${stem}.${kind}`);
        assert.equal(tool([kind, match, '-o', made]).status, 0);
        assert.ok(got.equals(readFileSync(made)), `${match} ${kind}`);
      }
    }
  }

  test('prints every page of the view on A4', async () => {
    for (const match of matches.filter((m) => /^(test|t20)-.*\.pdb$/.test(basename(m)))) {
      await chooseFile(match);
      await waitForOpen(basename(match));
      for (const view of Views) {
        const shown = await setView(view);
        const pdf = join(outDir, `${basename(match)}-${view}-printed.pdf`);
        await page.pdf({ path: pdf, preferCSSPageSize: true, printBackground: true });
        const info = pdfInfo(pdf);
        assert.equal(info.pages, Number(shown.pages), `${match} ${view}`);
        assert.match(info.size, /\(A4\)/);
        // Chromium prints the canvas as drawn, texts as texts: the letters are nearly those of the
        // tool's PDF (a text fitted to its room may end a letter sooner or later), whatever order
        // the text comes out in.
        const printed = letterCounts(pdf);
        const tools = letterCounts(join(outDir, `${basename(match)}-${view}.pdf`));
        const total = (counts) => [...counts.values()].reduce((sum, count) => sum + count, 0);
        let found = 0;
        for (const [letter, count] of tools) found += Math.min(count, printed.get(letter) || 0);
        const letters = Math.max(total(tools), total(printed));
        assert.ok(found >= 0.99 * letters, `${match} ${view}: ${found} of ${letters} letters in common`);
      }
      await setView('detail');
    }
  });

  test('draws page 1 of each view at 150 dpi as the tool\'s PNG does', async () => {
    // 100 % on a display of 150/96 device pixels per CSS pixel draws the canvas at 150 dpi.
    await page.setViewport({ width: 1280, height: 1000, deviceScaleFactor: 150 / 96 });
    const comparer = await openPage(browser);
    await page.bringToFront();
    const differences = [];
    for (const match of matches) {
      await chooseFile(match);
      await waitForOpen(basename(match));
      await closeMessage();
      await page.click('#zoom-actual');
      for (const [k, view] of Views.entries()) {
        const shown = await setView(view);
        if (Number(shown.pages) === 0) continue;
        const png = join(outDir, `${basename(match)}-${view}-1.png`);
        assert.equal(tool(['png', ...ViewOptions[k], match, '--page', '1', '--dpi', '150', '-o', png]).status, 0);
        const canvas = await sheetPng();
        writeFileSync(join(outDir, `${basename(match)}-${view}-canvas.png`), Buffer.from(canvas.split(',')[1], 'base64'));
        const reference = `data:image/png;base64,${readFileSync(png).toString('base64')}`;
        const result = await comparer.evaluate(meanDifference, canvas, reference);
        const named = `${basename(match)} ${view}`;
        assert.equal(result.size, undefined, `${named}: sizes differ ${result.size}`);
        assert.ok(result.inked > 10000, `${named}: the canvas is nearly empty`);
        differences.push(`${named} ${result.mean.toFixed(2)}`);
        assert.ok(result.mean <= MeanDifferenceBound[view], `${named}: mean difference ${result.mean}`);
      }
      await setView('detail');
    }
    console.log(`mean difference from the tool's PNG, page 1 at 150 dpi: ${differences.join(', ')}`);
    await comparer.close();
    await page.setViewport({ width: 1280, height: 1000 });
  });

  test('says in the status bar, as the Windows program does, which super overs the sheet has no room for', async (t) => {
    // No real match has more super overs than the sheet has room for: the super over of a real
    // final, played twice more.
    const final = matches.find((m) => basename(m).startsWith('superover-'));
    if (final === undefined) return t.skip('no super-over final among the matches');
    const match = JSON.parse(readFileSync(final, 'utf8'));
    const superOvers = match.innings.filter((innings) => innings.super_over);
    assert.ok(superOvers.length > 0);
    match.innings.push(...superOvers, ...superOvers);
    const path = join(outDir, 'more-super-overs.json');
    writeFileSync(path, JSON.stringify(match));
    const said = tool(['pdf', path, '-o', join(outDir, 'more-super-overs.pdf')]).stderr.trim();
    const note = said.slice(said.indexOf('Super overs left out: ') + 'Super overs left out: '.length);
    assert.match(note, /^The sheet has room for four innings/);
    await chooseFile(path);
    await waitForOpen(`more-super-overs.json - ${note}`);
    assert.equal(await closeMessage(), null);
  });

  test('warns of a handheld file cut short in the tool\'s words', async () => {
    const path = join(outDir, 'cut-short.pdb');
    writeFileSync(path, readFileSync(matches.find((m) => m.endsWith('.pdb'))).subarray(0, 300));
    // By its bare name, as the page names a file it opens.
    const said = spawnSync(stumpline, ['pdf', 'cut-short.pdb', '-o', 'cut-short.pdf'], { cwd: outDir, encoding: 'utf8' }).stderr;
    const warning = said.split('\n')[0].slice('stumpline: cut-short.pdb: '.length);
    await chooseFile(path);
    await page.waitForSelector('#message[open]');
    const shown = await closeMessage();
    const words = (text) => text.replace(/\s+/g, ' ').trim();
    assert.equal(words(`${shown.caption} ${shown.text}`), words(warning));
    assert.match(shown.text, /Bytes read \(\d+\) <> Length of file \(300\)/);
  });

  test('refuses a damaged file in the Windows program\'s words and keeps the open match', async () => {
    const good = matches.find((m) => basename(m).startsWith('test-')) || matches[0];
    await chooseFile(good);
    const before = await waitForOpen(basename(good));
    const drawn = await sheetPng();
    // A handheld file whose creator is not the scorer's, ball-by-ball data cut short, and a file
    // past the largest the core reads (64 MiB), which the page refuses without reading it.
    const handheld = readFileSync(matches.find((m) => m.endsWith('.pdb')));
    handheld.write('Xyz!', 64, 'latin1');
    const json = readFileSync(matches.find((m) => m.endsWith('.json')));
    const large = Buffer.alloc(64 * 1024 * 1024 + 1, ' ');
    large.write('{');
    const damaged = [['damaged.pdb', handheld], ['damaged.json', json.subarray(0, json.length / 2)], ['large.json', large]];
    for (const [name, bytes] of damaged) {
      const path = join(outDir, name);
      writeFileSync(path, bytes);
      const words = toolRefusal(path);
      await chooseFile(path);
      await page.waitForSelector('#message[open]');
      assert.deepEqual(await closeMessage(), { caption: 'Stumpline Viewer', text: words }, name);
      const after = await pageState();
      assert.equal(after.title, before.title);
      assert.equal(after.pages, before.pages);
      assert.equal(await page.$eval('#status', (s) => s.textContent), basename(good));
      assert.equal(await sheetPng(), drawn, `${name}: the sheet changed`);
    }
  });

  test('sends no request after the page has loaded, and raises no error', () => {
    const sent = requestsAfterLoad.filter((url) => !url.startsWith('blob:') && !url.startsWith('data:'));
    assert.deepEqual(sent, []);
    assert.deepEqual(pageErrors, []);
  });
});
