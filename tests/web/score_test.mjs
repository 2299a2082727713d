// The scoring page in Debian's headless Chromium: real matches scored by taps on the page's own
// controls, found by their accessible names, against the tool's replay of the same events; nothing
// lost when the browser is killed; undo and edit; a phone's targets, screenshots and axe-core; the
// time from a tap to the page redrawn. Usage: node score_test.mjs SITE_DIR STUMPLINE OUT_DIR BENCH_MATCH MATCH...
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdirSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { basename, join, resolve } from 'node:path';
import { AxePuppeteer } from '@axe-core/puppeteer';
import { WaitMs, launchChromium, openPage, serveSite } from './browser.mjs';

const [siteDir, stumplineGiven, outDir, benchMatch, ...matches] = process.argv.slice(2);
const stumpline = resolve(stumplineGiven);
// A Test by taps takes long on a busy 2-core machine: its first events only, replayed alike.
const EventCap = Number(process.env.STUMPLINE_SCORE_EVENT_CAP) > 0 ? Number(process.env.STUMPLINE_SCORE_EVENT_CAP) : 700;

rmSync(outDir, { recursive: true, force: true });
mkdirSync(outDir, { recursive: true });

// The events the tool derives from a match, and its replay of a list.
function eventsOf(match) {
  const path = join(outDir, `${basename(match, '.json')}.jsonl`);
  execFileSync(stumpline, ['events', match, '-o', path]);
  return readFileSync(path, 'utf8').trimEnd().split('\n');
}
function replayed(lines, name) {
  const list = join(outDir, `${name}.jsonl`);
  const json = join(outDir, `${name}.json`);
  writeFileSync(list, `${lines.join('\n')}\n`);
  execFileSync(stumpline, ['score', list, '-o', json], { stdio: ['ignore', 'ignore', 'ignore'] });
  return JSON.parse(readFileSync(json, 'utf8'));
}

const RunKeys = { 0: 'No run', 1: '1 run', 2: '2 runs', 3: '3 runs', 4: 'Four', 6: 'Six' };
const BallKeys = { runs: 'Runs off the bat', wides: 'Wides', noballs: 'No balls', byes: 'Byes', legbyes: 'Leg byes',
  penalty: 'Penalty runs on the ball' };
// Each other event: the entry of the More menu, its fields' labels, the button that takes it.
const Forms = {
  new_batter: ['Send in a batter', { player: 'Batter', end: 'End' }, 'Send in'],
  bowler: ['Change bowler', { player: 'Bowler' }, 'Bowl'],
  swap_ends: ['Swap ends', {}, 'Swap'],
  innings: ['Begin an innings', { batting_team: 'Batting team' }, 'Begin'],
  target: ['Revised target', { target_runs: 'Target runs', target_overs: 'Target overs' }, 'Set target'],
  match_end: ['Match result', { 'outcome.winner': 'Winner', 'outcome.by_runs': 'By runs', 'outcome.by_wickets': 'By wickets',
    'outcome.by_innings': 'By an innings', 'outcome.result': 'Result', 'outcome.method': 'Method', 'outcome.eliminator': 'Super over won by' },
  'End the match'],
  declare: ['Declare', {}, 'Declare'],
  replacement: ['Replacement', { team: 'Team', in: 'Player coming in', out: 'Player going out', reason: 'Reason',
    role: 'Role (empty: for the match)' }, 'Replace'],
  review: ['Review', { by: 'Reviewed by', umpire: 'Umpire', batter: 'Batter reviewed', decision: 'Decision',
    umpires_call: "Umpire's call", review_type: 'Review of' }, 'Record review'],
  powerplay: ['Powerplay', { from: 'From (overs.balls)', to: 'To (overs.balls)', type: 'Powerplay type' }, 'Record powerplay'],
  player_list: ['Change a player list', { team: 'Team', player: 'Player (as the name should read)',
    was: 'Name corrected (empty: a player added)' }, 'Change the list'],
  end_over: ['End the over early', { umpire: 'Umpire' }, 'End the over'],
  over_goes_on: ['Over goes on', { umpire: 'Umpire' }, 'Go on'],
};

const named = (role, name) => `::-p-aria([name="${name}"][role="${role}"])`;
const tap = (page, name, role = 'button') => page.locator(named(role, name)).click();

async function setField(page, label, value) {
  // The form's control of that name, not a heading of the panel that reads the same.
  await page.waitForSelector(`::-p-aria([name="${label}"])`);
  const handles = await page.$$(`::-p-aria([name="${label}"])`);
  const kinds = await Promise.all(handles.map((h) => h.evaluate((e) => e.tagName)));
  const handle = handles[kinds.findIndex((tag) => tag === 'INPUT' || tag === 'SELECT')];
  assert.ok(handle, `a control named ${label}`);
  const taken = await handle.evaluate((input, v) => {
    if (input.type === 'checkbox') input.checked = Boolean(v);
    else input.value = v ?? '';
    input.dispatchEvent(new Event('input', { bubbles: true }));
    return input.type === 'checkbox' ? true : input.value === String(v ?? '') || `${input.value} of ${[...(input.options || [])].map((o) => o.value)}`;
  }, value);
  assert.equal(taken, true, `${label}: ${value} offered`);
}

async function taken(page) {
  return Number(await page.evaluate(() => document.body.dataset.taken));
}

// One event through the page: a plain ball in one tap, any other ball through its key and the
// ball's fields, every other event through the More menu.
async function enter(page, line) {
  const e = JSON.parse(line);
  const before = await taken(page);
  const keys = Object.keys(e).filter((k) => k !== 'event');
  if (e.event === 'ball' && keys.every((k) => k === 'runs') && RunKeys[e.runs ?? 0]) {
    await tap(page, RunKeys[e.runs ?? 0]);
  } else if (e.event === 'ball') {
    const key = e.wickets ? 'Wicket' : e.wides ? 'Wide' : e.noballs ? 'No ball' : e.byes ? 'Bye' : e.legbyes ? 'Leg bye' : 'Other ball';
    await tap(page, key);
    for (const [k, label] of Object.entries(BallKeys)) await setField(page, label, e[k] ?? 0);
    await setField(page, 'Run, not a boundary', e.non_boundary);
    const [w, second] = [e.wickets?.[0], e.wickets?.[1]];
    await setField(page, 'How out', w?.kind ?? '');
    await setField(page, 'Player out', w?.player_out ?? '');
    await setField(page, 'Fielder', w?.fielders?.[0]?.name ?? '');
    await setField(page, 'Fielder is a substitute', w?.fielders?.[0]?.substitute);
    await setField(page, 'Second fielder', w?.fielders?.[1]?.name ?? '');
    await setField(page, 'Second fielder is a substitute', w?.fielders?.[1]?.substitute);
    assert.ok((second?.fielders?.length ?? 0) <= 1, 'one fielder to a second wicket');
    await setField(page, 'Second wicket: how out', second?.kind ?? '');
    await setField(page, 'Second wicket: player out', second?.player_out ?? '');
    await setField(page, 'Second wicket: fielder', second?.fielders?.[0]?.name ?? '');
    await setField(page, 'Second wicket: fielder is a substitute', second?.fielders?.[0]?.substitute);
    await setField(page, 'Not-out batter goes to', e.not_out_end ?? '');
    await tap(page, 'Record ball');
  } else {
    const form = Forms[e.event];
    assert.ok(form, `an event the test enters: ${line}`);
    await tap(page, 'More');
    await tap(page, form[0]);
    for (const [key, label] of Object.entries(form[1])) {
      const value = key.startsWith('outcome.') ? e.outcome?.[key.slice(8)] : e[key];
      await setField(page, label, value ?? '');
    }
    for (const k of keys) if (!(k in form[1]) && k !== 'outcome') assert.fail(`a field the form lacks: ${k} in ${line}`);
    await tap(page, form[2]);
  }
  await page.waitForFunction((n) => Number(document.body.dataset.taken) === n, {}, before + 1);
}

let served;
const browsers = [];
async function launch(userDataDir) {
  const browser = await launchChromium(userDataDir);
  browsers.push(browser);
  return browser;
}
async function scorePage(browser, options = {}) {
  const page = await openPage(browser);
  if (options.viewport) await page.setViewport(options.viewport);
  const downloads = join(outDir, 'downloads');
  mkdirSync(downloads, { recursive: true });
  const session = await page.createCDPSession();
  await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
  await page.goto(`${served.address}score.html`);
  await page.waitForFunction(() => document.body.dataset.ready === 'true');
  return page;
}

// A match begun from an event list holding its set-up (and `lines` more), through the page's chooser.
async function begin(page, lines, name) {
  const path = join(outDir, `${name}-start.jsonl`);
  writeFileSync(path, `${lines.join('\n')}\n`);
  if (!(await page.$(named('button', 'New match')))) await tap(page, 'Matches');
  const input = await page.waitForSelector('#open-events');
  await input.uploadFile(path);
  await page.waitForFunction((n) => Number(document.body.dataset.taken) === n && !document.getElementById('scoring').hidden, {}, lines.length - 1);
}

async function download(page, choice, name) {
  const path = join(outDir, 'downloads', name);
  rmSync(path, { force: true });
  await tap(page, 'Keep a copy');
  await tap(page, choice);
  const until = Date.now() + WaitMs;
  while (Date.now() < until) {
    if (existsSync(path) && !readdirSync(join(outDir, 'downloads')).some((f) => f.endsWith('.crdownload'))) return readFileSync(path, 'utf8');
    await new Promise((r) => setTimeout(r, 50));
  }
  throw new Error(`no download ${name}`);
}

// The pages a PDF holds, as poppler counts them.
const pagesOf = (pdf) => Number(execFileSync('pdfinfo', [pdf], { encoding: 'utf8' }).match(/^Pages:\s+(\d+)/m)[1]);

// The page's print of the match (its detail sheet) as Chromium prints it to PDF; the test takes
// the place of the print dialog, which headless Chromium would start a print of its own for.
async function printedPages(page, name) {
  await page.evaluate(() => { window.print = () => { document.body.dataset.printAsked = 'true'; }; });
  await tap(page, 'Keep a copy');
  await tap(page, 'Print');
  await page.waitForFunction(() => document.body.dataset.printAsked === 'true');
  await page.evaluate(() => { delete document.body.dataset.printAsked; });
  const pdf = join(outDir, `${name}-printed.pdf`);
  await page.pdf({ path: pdf, preferCSSPageSize: true, printBackground: true });
  return pagesOf(pdf);
}

// The pages of the tool's PDF of the same match, as the core plans them.
function toolsPages(json, name) {
  const [match, pdf] = [join(outDir, `${name}-scored.json`), join(outDir, `${name}-tool.pdf`)];
  writeFileSync(match, json);
  execFileSync(stumpline, ['pdf', match, '-o', pdf]);
  return pagesOf(pdf);
}

const stemOf = (lines) => JSON.parse(lines[0]).setup.teams.map((t) => t.name).join(' v ');

before(async () => {
  served = await serveSite(siteDir);
});
after(async () => {
  for (const b of browsers) await b.close().catch(() => {});
  served.server.close();
});

test('real matches scored by taps give the JSON of the tool\'s replay', async () => {
  const browser = await launch(join(outDir, 'profile-taps'));
  const page = await scorePage(browser);
  for (const match of matches) {
    const all = eventsOf(match);
    const lines = all.slice(0, EventCap + 1);
    const name = basename(match, '.json');
    await begin(page, lines.slice(0, 1), name);
    const started = Date.now();
    for (const line of lines.slice(1)) await enter(page, line);
    const text = await download(page, 'Match JSON', `${stemOf(lines)}.json`);
    assert.deepEqual(JSON.parse(text), replayed(lines, `${name}-tool`), name);
    assert.equal(await printedPages(page, name), toolsPages(text, name), `${name}: pages printed`);
    console.log(`# ${name}: ${lines.length - 1} of ${all.length - 1} events by taps in ${Date.now() - started} ms`);
  }
});

test('nothing taken is lost when the browser is killed', async () => {
  const lines = eventsOf(matches[0]);
  const profile = join(outDir, 'profile-kill');
  // Five points of the match, drawn afresh each run, in order.
  const points = Array.from({ length: 5 }, () => 1 + Math.floor(Math.random() * (lines.length - 2))).sort((a, b) => a - b);
  console.log(`# killed after ${points.join(', ')} events`);
  let browser = await launch(profile);
  let page = await scorePage(browser);
  await begin(page, lines.slice(0, 1), 'kill');
  let done = 0;
  for (const point of points) {
    for (; done < point; ++done) await enter(page, lines[done + 1]);
    const shown = await page.$eval('#score-line', (p) => p.textContent);
    browser.process().kill('SIGKILL');
    await new Promise((r) => browser.process().once('exit', r));
    browser = await launch(profile);
    page = await scorePage(browser);
    assert.equal(await taken(page), point, 'the events taken before the kill');
    assert.equal(await page.$eval('#score-line', (p) => p.textContent), shown);
  }
  const list = await download(page, 'Event list', `${stemOf(lines)}.jsonl`);
  assert.deepEqual(list.trimEnd().split('\n'), lines.slice(0, done + 1));
});

test('a closed tab and a reload offline lose nothing, and the app comes back to the match scored last', async () => {
  const [one, other] = [eventsOf(matches[1]), eventsOf(matches[0])];
  const n = 5 + Math.floor(Math.random() * 20);
  console.log(`# the tab closed after ${n} events`);
  const browser = await launch(join(outDir, 'profile-close'));
  let page = await scorePage(browser);
  await begin(page, one.slice(0, 4), 'close-one');
  await begin(page, other.slice(0, 1), 'close-other');
  for (let k = 1; k <= n; ++k) await enter(page, other[k]);
  // The match begun first is scored last.
  await tap(page, 'Matches');
  await tap(page, `Score ${stemOf(one)}`);
  await page.waitForFunction(() => Number(document.body.dataset.taken) === 3 && !document.getElementById('scoring').hidden);
  await enter(page, one[4]);
  const shown = await page.$eval('#score-line', (p) => p.textContent);
  await page.close();
  page = await scorePage(browser);
  assert.equal(await taken(page), 4, 'the match scored last, where it stood');
  assert.equal(await page.$eval('#score-line', (p) => p.textContent), shown);

  await tap(page, 'Matches');
  await tap(page, `Score ${stemOf(other)}`);
  await page.waitForFunction((k) => Number(document.body.dataset.taken) === k, {}, n);
  await enter(page, other[n + 1]);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  served.site.offline = true;
  try {
    await page.setOfflineMode(true);
    await page.reload();
    await page.waitForFunction(() => document.body.dataset.ready === 'true');
    assert.equal(await taken(page), n + 1, 'the events taken before the reload');
    await enter(page, other[n + 2]);
    const list = await download(page, 'Event list', `${stemOf(other)}.jsonl`);
    assert.deepEqual(list.trimEnd().split('\n'), other.slice(0, n + 3));
  } finally {
    served.site.offline = false;
  }
});

test('where the browser may clear the matches, the page says so and offers to install itself', async () => {
  const lines = eventsOf(matches[0]).slice(0, 1);
  const browser = await launch(join(outDir, 'profile-install'));
  for (const keep of [false, true]) {
    const page = await openPage(browser);
    // The browser's answer to persist(), and no offer to install from Chromium itself (it makes
    // one for the site): the test's own stands for it below.
    await page.evaluateOnNewDocument((answer) => {
      navigator.storage.persist = async () => answer;
      navigator.storage.persisted = async () => answer;
      window.addEventListener('beforeinstallprompt', (e) => { if (e.isTrusted) e.stopImmediatePropagation(); }, true);
    }, keep);
    await page.goto(`${served.address}score.html`);
    await page.waitForFunction(() => document.body.dataset.ready === 'true');
    await begin(page, lines, `install-${keep}`);
    await page.waitForFunction(() => document.body.dataset.storage !== undefined);
    const offered = () => page.$eval('#install', (b) => !b.hidden && b.getClientRects().length > 0);
    const note = () => page.$eval('#storage-note', (p) => p.textContent);
    if (keep) {
      assert.equal(await note(), '');
      assert.equal(await offered(), false);
      await page.close();
      continue;
    }
    assert.match(await note(), /may clear the matches kept here/);
    assert.equal(await offered(), true);
    await page.screenshot({ path: join(outDir, 'install-offered.png'), fullPage: true });
    // No offer from the browser: how to install by hand.
    await tap(page, 'Install the app');
    assert.match(await note(), /Add to Home Screen/);
    // The browser's offer, kept and prompted on the tap.
    await page.evaluate(() => {
      const offer = new Event('beforeinstallprompt', { cancelable: true });
      offer.prompt = async () => { window.installPrompted = true; };
      offer.userChoice = Promise.resolve({ outcome: 'accepted' });
      window.dispatchEvent(offer);
    });
    await tap(page, 'Install the app');
    await page.waitForFunction(() => window.installPrompted === true && document.getElementById('install').hidden);
    await page.close();
  }
});

test('undo and an edited ball through the page equal the engine\'s undo and replace', async () => {
  const lines = eventsOf(matches[0]).slice(0, 41);
  const browser = await launch(join(outDir, 'profile-edit'));
  const page = await scorePage(browser);
  await begin(page, lines, 'edit');
  await tap(page, 'Undo');
  await page.waitForFunction(() => document.getElementById('ask-preview').textContent.startsWith('After it:'));
  await tap(page, 'Take it back');
  await page.waitForFunction(() => Number(document.body.dataset.taken) === 41);
  // The tenth event, a ball, is made a four.
  const tenth = JSON.parse(lines[10]);
  assert.equal(tenth.event, 'ball');
  await tap(page, 'More');
  await tap(page, 'Edit a ball');
  const choices = await page.$$('::-p-aria([role="button"])');
  const texts = await Promise.all(choices.map((h) => h.evaluate((b) => b.textContent)));
  await choices[texts.findIndex((t) => t.startsWith('Event 10:'))].click();
  await setField(page, 'Runs off the bat', 4);
  await page.waitForFunction(() => document.getElementById('ask-preview').textContent.startsWith('After it:'));
  await tap(page, 'Record ball');
  await page.waitForFunction(() => Number(document.body.dataset.taken) === 42);
  const edited = { ...tenth, runs: 4 };
  const expected = [...lines, JSON.stringify({ event: 'undo', of: 39 }), JSON.stringify({ event: 'replace', of: 9, with: edited })];
  const json = JSON.parse(await download(page, 'Match JSON', `${stemOf(lines)}.json`));
  assert.deepEqual(json, replayed(expected, 'edit-tool'));
});

test('a late change of the lists and a ball of two wickets through the page equal the engine\'s', async () => {
  const all = eventsOf(matches[0]);
  // Mid-over, after the first forty events: the next ball can be bowled.
  const cut = all.findIndex((l, k) => k >= 40 && l.startsWith('{"event":"ball"') && all[k + 1].startsWith('{"event":"ball"'));
  const lines = all.slice(0, cut + 1);
  const browser = await launch(join(outDir, 'profile-lists'));
  const page = await scorePage(browser);
  await begin(page, lines, 'lists');
  // The first ball's batter, whose name is corrected, and a player added to the side in the field.
  const innings = replayed(lines, 'lists-before').innings[0];
  const batter = innings.overs[0].deliveries[0].batter;
  const fielding = JSON.parse(lines[0]).setup.teams.find((t) => t.name !== innings.team);
  const changes = [{ event: 'player_list', team: fielding.name, player: 'A Latecomer' },
    { event: 'player_list', team: innings.team, player: `${batter} Corrected`, was: batter }];
  for (const e of changes) await enter(page, JSON.stringify(e));
  // Then the non-striker run out and the striker out obstructing the field on one ball.
  const atCrease = await page.$$eval('#striker, #non-striker', (cells) => cells.map((c) => c.textContent));
  const [striker, nonStriker] = atCrease.map((t) => t.replace(/( \*)? \d+ \(\d+\)$/, ''));
  const ball = { event: 'ball', runs: 1, wickets: [{ kind: 'run out', player_out: nonStriker, fielders: [{ name: 'A Latecomer' }] },
    { kind: 'obstructing the field', player_out: striker }] };
  await enter(page, JSON.stringify(ball));
  const json = JSON.parse(await download(page, 'Match JSON', `${stemOf(lines)}.json`));
  assert.deepEqual(json, replayed([...lines, ...[...changes, ball].map((e) => JSON.stringify(e))], 'lists-tool'));
  assert.ok(json.info.players[fielding.name].includes('A Latecomer'));
  assert.equal(json.innings[0].overs[0].deliveries[0].batter, `${batter} Corrected`);
  assert.ok(!JSON.stringify(json.innings).includes(`"${batter}"`), 'the wrong name nowhere in the innings');
  assert.equal(json.innings.at(-1).overs.at(-1).deliveries.at(-1).wickets.length, 2);
});

test('on a phone every target is 48 px, each state is shown, and axe-core finds nothing serious', async () => {
  const lines = eventsOf(matches[0]);
  const browser = await launch(join(outDir, 'profile-phone'));
  const page = await scorePage(browser, { viewport: { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true } });
  const wicketAt = lines.findIndex((l) => l.includes('"wickets"'));
  await begin(page, lines.slice(0, wicketAt + 1), 'phone');
  const states = [
    ['batter-needed', async () => {}],
    ['new-batter', async () => tap(page, 'New batter')],
    ['scoring', async () => {
      await tap(page, 'Send in');
      await page.waitForFunction(() => Number(document.body.dataset.taken) > 0 && !document.getElementById('ask').open);
    }],
    ['wicket', async () => tap(page, 'Wicket')],
    ['wicket-foot', async () => page.$eval('#ask', (d) => { d.scrollTop = d.scrollHeight; })],
    ['more-menu', async () => { await tap(page, 'Cancel'); await tap(page, 'More'); }],
    ['score-book', async () => { await tap(page, 'Cancel'); await tap(page, 'Score-book', 'tab'); }],
    ['matches', async () => { await tap(page, 'Scoring', 'tab'); await tap(page, 'Matches'); }],
  ];
  for (const [name, reach] of states) {
    await reach();
    await new Promise((r) => setTimeout(r, 100));
    await page.screenshot({ path: join(outDir, `phone-${name}.png`) });
    const small = await page.evaluate(() => [...document.querySelectorAll('button, select, input:not([type=file]), a, .button')]
      .filter((e) => e.getClientRects().length > 0 && getComputedStyle(e).visibility !== 'hidden')
      .map((e) => ({ name: e.getAttribute('aria-label') || e.textContent.trim(), box: e.getBoundingClientRect() }))
      .filter(({ box }) => box.width < 48 || box.height < 48)
      .map(({ name, box }) => `${name} ${Math.round(box.width)}x${Math.round(box.height)}`));
    assert.deepEqual(small, [], `targets under 48 px in ${name}`);
    // The long ball form: its buttons in reach wherever it is scrolled, and its last field at its foot.
    if (name.startsWith('wicket')) {
      const reached = await page.evaluate((labels) => labels.map((label) => {
        const e = document.querySelector(`#ask [aria-label="${label}"]`) ?? [...document.querySelectorAll('#ask button')].find((b) => b.textContent === label);
        const box = e.getBoundingClientRect();
        return box.bottom <= innerHeight && document.elementFromPoint(box.x + box.width / 2, box.y + box.height / 2) === e ? '' : label;
      }), ['Record ball', 'Cancel', ...(name === 'wicket-foot' ? ['Second wicket: fielder is a substitute'] : [])]);
      assert.deepEqual(reached.filter(Boolean), [], `out of reach in ${name}`);
    }
    const results = await new AxePuppeteer(page).analyze();
    const serious = results.violations.filter((v) => v.impact === 'serious' || v.impact === 'critical').map((v) => `${v.id}: ${v.help}`);
    assert.deepEqual(serious, [], `axe-core in ${name}`);
  }
});

test('benchmark: a tap to the page redrawn at the last ball', async () => {
  const browser = await launch(join(outDir, 'profile-bench'));
  // A laptop's window, where the score-book page is drawn beside the panel after each ball.
  const page = await scorePage(browser, { viewport: { width: 1280, height: 800 } });
  for (const match of [benchMatch, matches[0]]) {
    const lines = eventsOf(match);
    const last = lines.findLastIndex((l) => /^\{"event":"ball"(,"runs":[1-46])?\}$/.test(l));
    await begin(page, lines.slice(0, last), `bench-${basename(match, '.json')}`);
    const e = JSON.parse(lines[last]);
    const key = RunKeys[e.runs ?? 0];
    assert.ok(key && Object.keys(e).every((k) => k === 'event' || k === 'runs'), 'the last ball is a plain one');
    const times = [];
    for (let k = 0; k < 5; ++k) {
      const before = await taken(page);
      // From the tap to the ball written, replayed and the page drawn again, timed in the page.
      times.push(await page.evaluate(async (name) => {
        const button = document.querySelector(`button[aria-label="${name}"]`);
        const done = new Promise((r) => new MutationObserver((_, o) => { o.disconnect(); r(); })
          .observe(document.body, { attributes: true, attributeFilter: ['data-taken'] }));
        const start = performance.now();
        button.click();
        await done;
        return performance.now() - start;
      }, key));
      assert.equal(await taken(page), before + 1);
      await tap(page, 'Undo');
      await tap(page, 'Take it back');
      await page.waitForFunction((n) => Number(document.body.dataset.taken) === n, {}, before + 2);
    }
    times.sort((a, b) => a - b);
    console.log(`# ${basename(match)}: tap to page redrawn at the last ball, median ${times[2].toFixed(1)} ms (of ${times.map((t) => t.toFixed(1)).join(', ')})`);
  }
});
