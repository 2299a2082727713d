// The scoring page: a match set up, then every ball and event entered in a tap or two, written
// ahead to the browser's store before it shows as taken, replayed by the core's engine after each
// one, and the score-book page of the innings drawn beside as the viewer draws it. Nothing is sent.
import { ScoringCore } from './score-core.js';
import { ScoringStore } from './score-store.js';

const FontFamily = 'Stumpline Serif';
const PrintDpi = 192;
const element = (id) => document.getElementById(id);

const Presets = {
  t20: { match_type: 'T20', overs: 20, balls_per_over: 6, no_ball_runs: 1 },
  odi: { match_type: 'ODI', overs: 50, balls_per_over: 6, no_ball_runs: 1 },
  multi: { match_type: 'MDM', overs: 0, balls_per_over: 6, no_ball_runs: 1 },
  hundred: { match_type: 'T20', overs: 20, balls_per_over: 5, no_ball_runs: 1, ends_change_balls: 10 },
};
const WicketKinds = ['bowled', 'caught', 'caught and bowled', 'lbw', 'run out', 'stumped', 'hit wicket',
  'obstructing the field', 'handled the ball', 'hit the ball twice', 'timed out', 'retired out'];
const Ends = [['', 'The empty end'], ['striker', "Striker's end"], ['non_striker', "Non-striker's end"]];

let core;
let store;
// The match being scored: its id in the store, its lines (the set-up first) and the last replay.
const match = { id: null, lines: [], state: null, view: 0 };
let writing = Promise.resolve();

// ---- the lines of the list and what is in force

const eventsOf = (lines) => lines.slice(1).map((line) => JSON.parse(line));
const listText = (lines) => `${lines.join('\n')}\n`;

// Which events are taken back or replaced, as the engine resolves them: an undo of an undo puts
// its event back, and a replace names the place of the event it stands for.
function inForce(events) {
  const undone = new Set();
  const replaced = new Map();
  const undoneBy = (k) => {
    const e = events[k];
    if (e?.event === 'undo') undone.has(e.of) ? undone.delete(e.of) : undone.add(e.of);
  };
  events.forEach((e, k) => {
    if (e.event === 'undo') {
      if (events[e.of]?.event === 'undo') {
        undone.has(e.of) ? undone.delete(e.of) : undone.add(e.of);
        undoneBy(e.of);
      } else undone.has(e.of) ? undone.delete(e.of) : undone.add(e.of);
    } else if (e.event === 'replace') replaced.set(e.of, e.with);
  });
  return { undone, replaced };
}

// The last event in force that an undo takes back, or -1.
function lastInForce(events) {
  const { undone } = inForce(events);
  for (let k = events.length - 1; k >= 0; --k)
    if (events[k].event !== 'undo' && events[k].event !== 'replace' && !undone.has(k)) return k;
  return -1;
}

// ---- what the scorer sees

const oversText = (s) => `${s.overs}.${s.balls}`;
const scoreLine = (s) => (s.innings === 0 ? 'No innings begun' : `${s.runs}/${s.wickets}, ${oversText(s)} overs`);

function describeEvent(e) {
  if (e.event !== 'ball') return e.event.replace('_', ' ') + (e.player ? ` ${e.player}` : '');
  const parts = [];
  if (e.runs) parts.push(`${e.runs} off the bat`);
  for (const [key, word] of [['wides', 'wide'], ['noballs', 'no ball'], ['byes', 'bye'], ['legbyes', 'leg bye']])
    if (e[key]) parts.push(`${e[key]} ${word}`);
  for (const w of e.wickets || []) parts.push(`${w.player_out} ${w.kind}`);
  return parts.length === 0 ? 'no run' : parts.join(', ');
}

function render() {
  const s = match.state;
  element('score-line').textContent = `${s.battingTeam ? `${s.battingTeam} ` : ''}${scoreLine(s)}`;
  element('chase').textContent = s.target > 0
    ? `Target ${s.target}: ${s.runsNeeded} needed${s.ballsLeft >= 0 ? ` from ${s.ballsLeft} balls` : ''}` : '';
  element('striker').textContent = s.striker ? `${s.striker} * ${s.strikerFigures}` : '—';
  element('non-striker').textContent = s.nonStriker ? `${s.nonStriker} ${s.nonStrikerFigures}` : '—';
  element('bowler').textContent = s.bowler ? `${s.bowler} ${s.bowlerFigures}` : '—';
  element('this-over').textContent = s.thisOver.join('  ');
  element('partnership').textContent = `${s.partnership.runs} runs, ${s.partnership.balls} balls`;
  renderPrompt(s);
  const warnings = element('warnings');
  warnings.replaceChildren(...s.warnings.map((w) => Object.assign(document.createElement('li'),
    { textContent: `Event ${w.event + 1}: ${w.text}` })));
  const scoring = s.ask === 'nothing';
  document.querySelectorAll('[data-runs], [data-ball]').forEach((b) => { b.disabled = !scoring; });
  element('undo').disabled = lastInForce(eventsOf(match.lines)) < 0;
  drawBook();
}

const Prompts = {
  innings: ['The next innings, or the end of the match', [['Next innings', 'innings'], ['End of match', 'match_end']]],
  batters: ['A batter is needed', [['New batter', 'new_batter']]],
  bowler: ['The bowler of the next over', [['New bowler', 'bowler']]],
  result: ['The result of the match', [['End of match', 'match_end']]],
};

function renderPrompt(s) {
  const prompt = element('prompt');
  const asked = Prompts[s.ask];
  if (!asked || (s.matchEnded && s.ask !== 'result')) {
    prompt.replaceChildren(...(s.matchEnded ? [document.createTextNode('The match has ended.')] : []));
    return;
  }
  const buttons = asked[1].map(([label, kind]) => {
    const b = Object.assign(document.createElement('button'), { textContent: label });
    b.addEventListener('click', () => askEvent(kind));
    return b;
  });
  prompt.replaceChildren(Object.assign(document.createElement('p'), { textContent: asked[0] }), ...buttons);
}

// ---- the score-book beside the panel

function drawBook() {
  const book = element('book');
  if (book.hidden || book.offsetWidth === 0) return;
  const canvas = element('sheet');
  if (core.pages() === 0 || !core.shown()) {
    canvas.width = canvas.height = 0;
    return;
  }
  const pixels = Math.round(book.clientWidth * devicePixelRatio);
  const dpi = Math.max(24, Math.floor(pixels / (210 / 25.4)));
  const sheet = core.sheetPixels(dpi);
  if (canvas.width !== sheet.width || canvas.height !== sheet.height) {
    canvas.width = sheet.width;
    canvas.height = sheet.height;
  }
  core.draw(canvas.getContext('2d'), core.page(), dpi);
  canvas.setAttribute('aria-label', `Score-book, page ${core.page()} of ${core.pages()}`);
}

// ---- replay and the write-ahead

function replay(lines) {
  return core.score(listText(lines), match.view);
}

// The match with the line just taken: the core keeps the list it last replayed, and reads only the
// new line; should its list not be the match's, the whole list is replayed.
function replayTaken(line) {
  const replayed = core.scoreMore(line, match.view, true);
  return replayed.state?.events === match.lines.length - 1 ? replayed : replay(match.lines);
}

// Each event is in the store before the page shows it taken; events entered while one is being
// written follow it in order.
function take(event) {
  writing = writing.then(async () => {
    const line = JSON.stringify(event);
    const number = match.lines.length;
    try {
      await store.append(match.id, number, line);
    } catch (error) {
      element('storage-note').textContent = `Not taken: the browser could not keep the event (${error.message}).`;
      return;
    }
    match.lines.push(line);
    const replayed = replayTaken(line);
    const endedBefore = match.state?.inningsEnded;
    match.state = replayed.state;
    render();
    if (match.state.inningsEnded && !endedBefore) remind();
    document.body.dataset.taken = String(match.lines.length - 1);
  });
  return writing;
}

function remind() {
  const reminder = element('reminder');
  reminder.textContent = 'The innings is over: keep a copy of the match (Keep a copy) on this device or another.';
}

// ---- the dialogs: a form of fields, an event made from them

const players = (team) => match.state.teams.find((t) => t.name === team)?.players || [];
const battingPlayers = () => players(match.state.battingTeam);
const fieldingPlayers = () => players(match.state.bowlingTeam);
const allTeams = () => match.state.teams.map((t) => t.name);

// Batters who may come in: not at the crease and not out for good in this innings.
function battersToCome() {
  const s = match.state;
  return battingPlayers().filter((p) => p !== s.striker && p !== s.nonStriker && !s.out.includes(p));
}

// Who may bowl: at an over's end where the ends change, not the one who bowled it; in a change
// during an over, not the one who began it.
function bowlersAllowed() {
  const s = match.state;
  const legalBalls = s.overs * s.ballsPerOver;
  const endsChange = s.endsChangeBalls === 0 || legalBalls % s.endsChangeBalls === 0;
  const barred = (s.overEnded && endsChange) || (!s.overEnded && s.balls > 0) ? s.bowler : '';
  return fieldingPlayers().filter((p) => p !== barred);
}

const opts = (values) => values.map((v) => (Array.isArray(v) ? v : [v, v]));
const withNone = (values) => [['', '—'], ...opts(values)];

// A wicket field's name: `w1.kind`, `w0.player_out`, `w0.f1` (a fielder), `w0.s1` (he is a substitute).
const WicketKey = /^w(\d)\.(kind|player_out|([fs])(\d))$/;

// The fields of wicket `k` of a ball: its kind, the player out and up to two fielders, as labelled.
function wicketFields(k, [kind, out, ...fielders]) {
  const fields = [
    { key: `w${k}.kind`, label: kind, type: 'select', options: withNone(WicketKinds) },
    { key: `w${k}.player_out`, label: out, type: 'select', options: withNone(battingPlayers()) }];
  for (let f = 0; f < fielders.length / 2; ++f) fields.push(
    { key: `w${k}.f${f}`, label: fielders[2 * f], type: 'select', options: withNone(fieldingPlayers()) },
    { key: `w${k}.s${f}`, label: fielders[2 * f + 1], type: 'check' });
  return fields;
}

const BallFields = () => [
  { key: 'runs', label: 'Runs off the bat', type: 'number' },
  { key: 'wides', label: 'Wides', type: 'number' },
  { key: 'noballs', label: 'No balls', type: 'number' },
  { key: 'byes', label: 'Byes', type: 'number' },
  { key: 'legbyes', label: 'Leg byes', type: 'number' },
  { key: 'penalty', label: 'Penalty runs on the ball', type: 'number' },
  { key: 'non_boundary', label: 'Run, not a boundary', type: 'check' },
  ...wicketFields(0, ['How out', 'Player out', 'Fielder', 'Fielder is a substitute', 'Second fielder',
    'Second fielder is a substitute']),
  // A ball may take two: a run out of one batter and an obstruction by the other, say.
  ...wicketFields(1, ['Second wicket: how out', 'Second wicket: player out', 'Second wicket: fielder',
    'Second wicket: fielder is a substitute']),
  { key: 'not_out_end', label: 'Not-out batter goes to', type: 'select',
    options: [['', 'Where the runs put him'], ['striker', "Striker's end"], ['non_striker', "Non-striker's end"]] },
];

const EventForms = {
  ball: { title: 'Ball', ok: 'Record ball', fields: BallFields },
  new_batter: { title: 'New batter', ok: 'Send in', fields: () => [
    { key: 'player', label: 'Batter', type: 'select', options: opts(battersToCome()) },
    { key: 'end', label: 'End', type: 'select', options: Ends }] },
  bowler: { title: 'Bowler', ok: 'Bowl', fields: () => [
    { key: 'player', label: 'Bowler', type: 'select', options: opts(bowlersAllowed()) }] },
  swap_ends: { title: 'Swap the batters’ ends', ok: 'Swap', fields: () => [] },
  retire: { title: 'A batter retires', ok: 'Retire', fields: () => [
    { key: 'player', label: 'Batter', type: 'select', options: opts([match.state.striker, match.state.nonStriker].filter(Boolean)) },
    { key: 'retired', label: 'Retired', type: 'select', options: opts(['retired hurt', 'retired not out', 'retired out']) }] },
  absent_hurt: { title: 'Absent hurt', ok: 'Record', fields: () => [
    { key: 'player', label: 'Batter', type: 'select', options: opts(battersToCome()) }] },
  penalty: { title: 'Penalty runs', ok: 'Award', fields: () => [
    { key: 'penalty_runs', label: 'Penalty runs', type: 'number' },
    { key: 'to_fielding_side', label: 'To the fielding side', type: 'check' }] },
  replacement: { title: 'Replacement', ok: 'Replace', fields: () => [
    { key: 'team', label: 'Team', type: 'select', options: withNone(allTeams()) },
    { key: 'in', label: 'Player coming in', type: 'text' },
    { key: 'out', label: 'Player going out', type: 'text' },
    { key: 'reason', label: 'Reason', type: 'text' },
    { key: 'role', label: 'Role (empty: for the match)', type: 'text' }] },
  review: { title: 'Review of the last ball', ok: 'Record review', fields: () => [
    { key: 'umpire', label: 'Umpire', type: 'text' },
    { key: 'by', label: 'Reviewed by', type: 'select', options: withNone(allTeams()) },
    { key: 'batter', label: 'Batter reviewed', type: 'select', options: withNone(battingPlayers()) },
    { key: 'decision', label: 'Decision', type: 'select', options: withNone(['upheld', 'struck down']) },
    { key: 'review_type', label: 'Review of', type: 'select', options: withNone(['wicket']) },
    { key: 'umpires_call', label: "Umpire's call", type: 'check' }] },
  powerplay: { title: 'Powerplay', ok: 'Record powerplay', fields: () => [
    { key: 'from', label: 'From (overs.balls)', type: 'number', step: 'any' },
    { key: 'to', label: 'To (overs.balls)', type: 'number', step: 'any' },
    { key: 'type', label: 'Powerplay type', type: 'select', options: withNone(['mandatory', 'batting', 'fielding']) }] },
  end_over: { title: 'The umpire ends the over', ok: 'End the over', fields: () => [{ key: 'umpire', label: 'Umpire', type: 'text' }] },
  over_goes_on: { title: 'The umpire lets the over go on', ok: 'Go on', fields: () => [{ key: 'umpire', label: 'Umpire', type: 'text' }] },
  declare: { title: 'Declare', ok: 'Declare', fields: () => [] },
  forfeit: { title: 'Forfeit the innings', ok: 'Forfeit', fields: () => [] },
  innings: { title: 'Next innings', ok: 'Begin', fields: () => [
    { key: 'batting_team', label: 'Batting team', type: 'select', options: withNone(allTeams()) }] },
  follow_on: { title: 'Follow-on', ok: 'Follow on', fields: () => [] },
  super_over: { title: 'Super over', ok: 'Begin', fields: () => [
    { key: 'batting_team', label: 'Batting team', type: 'select', options: withNone(allTeams()) }] },
  target: { title: 'Revised target', ok: 'Set target', fields: () => [
    { key: 'target_runs', label: 'Target runs', type: 'number' },
    { key: 'target_overs', label: 'Target overs', type: 'number', step: 'any' }] },
  player_list: { title: 'Change a player list', ok: 'Change the list', fields: () => [
    { key: 'team', label: 'Team', type: 'select', options: withNone(allTeams()) },
    { key: 'player', label: 'Player (as the name should read)', type: 'text' },
    { key: 'was', label: 'Name corrected (empty: a player added)', type: 'select',
      options: withNone(match.state.teams.flatMap((t) => t.players)) }] },
  match_end: { title: 'End of match', ok: 'End the match', fields: () => [
    { key: 'outcome.winner', label: 'Winner', type: 'select', options: withNone(allTeams()) },
    { key: 'outcome.by_runs', label: 'By runs', type: 'number' },
    { key: 'outcome.by_wickets', label: 'By wickets', type: 'number' },
    { key: 'outcome.by_innings', label: 'By an innings', type: 'number' },
    { key: 'outcome.result', label: 'Result', type: 'select', options: withNone(['draw', 'tie', 'no result']) },
    { key: 'outcome.method', label: 'Method', type: 'text' },
    { key: 'outcome.eliminator', label: 'Super over won by', type: 'select', options: withNone(allTeams()) }] },
};

const MoreMenu = [['Swap ends', 'swap_ends'], ['Send in a batter', 'new_batter'], ['Change bowler', 'bowler'],
  ['Retire', 'retire'], ['Absent hurt', 'absent_hurt'], ['Penalty runs', 'penalty'], ['Replacement', 'replacement'],
  ['Review', 'review'], ['Powerplay', 'powerplay'],
  ['End the over early', 'end_over'], ['Over goes on', 'over_goes_on'], ['Declare', 'declare'], ['Forfeit', 'forfeit'],
  ['Begin an innings', 'innings'], ['Follow-on', 'follow_on'], ['Super over', 'super_over'], ['Revised target', 'target'],
  ['Match result', 'match_end'], ['Change a player list', 'player_list'], ['Edit a ball', 'edit']];

function control(field, value) {
  const label = document.createElement('label');
  label.append(field.label, ' ');
  let input;
  if (field.type === 'select') {
    input = document.createElement('select');
    for (const [v, text] of field.options) input.append(new Option(text, v));
    if (value !== undefined) input.value = value;
  } else if (field.type === 'check') {
    input = Object.assign(document.createElement('input'), { type: 'checkbox', checked: Boolean(value) });
  } else {
    input = Object.assign(document.createElement('input'), { type: field.type });
    if (field.type === 'number') Object.assign(input, { min: 0, step: field.step || 1, inputMode: 'numeric' });
    input.value = value ?? '';
  }
  input.name = field.key;
  // Named by its label alone: a list's name would otherwise carry its chosen entry.
  input.setAttribute('aria-label', field.label);
  label.append(input);
  return label;
}

// The value a field shows for an event being edited.
function fieldValue(event, key) {
  const w = key.match(WicketKey);
  if (w) {
    const wicket = event.wickets?.[w[1]];
    if (!w[3]) return wicket?.[w[2]];
    const fielder = wicket?.fielders?.[w[4]];
    return w[3] === 'f' ? fielder?.name : fielder?.substitute;
  }
  if (key.startsWith('outcome.')) return event.outcome?.[key.slice(8)];
  return event[key];
}

function eventFromForm(kind, form) {
  const event = { event: kind };
  const wickets = [{ fielders: [] }, { fielders: [] }];
  for (const input of form.querySelectorAll('[name]')) {
    const key = input.name;
    const value = input.type === 'checkbox' ? input.checked : input.type === 'number' ? Number(input.value || 0) : input.value;
    if (value === '' || value === 0 || value === false) continue;
    const w = key.match(WicketKey);
    if (w) {
      const wicket = wickets[w[1]];
      if (!w[3]) wicket[w[2]] = value;
      else wicket.fielders[w[4]] = { ...wicket.fielders[w[4]], ...(w[3] === 'f' ? { name: value } : { substitute: true }) };
    } else if (key.startsWith('outcome.')) (event.outcome ??= {})[key.slice(8)] = value;
    else event[key] = value;
  }
  // The player out left unsaid: the striker, or the other batter when the striker is out already.
  const taken = [];
  for (const w of wickets.filter((wicket) => wicket.kind)) {
    const fielders = w.fielders.filter((f) => f?.name).map((f) => (f.substitute ? { name: f.name, substitute: true } : { name: f.name }));
    const unsaid = [match.state.striker, match.state.nonStriker].find((p) => !taken.some((t) => t.player_out === p));
    taken.push({ kind: w.kind, player_out: w.player_out || unsaid, ...(fielders.length ? { fielders } : {}) });
  }
  if (taken.length) event.wickets = taken;
  if (kind === 'match_end') event.outcome ??= {};
  return event;
}

// Opens the dialog of a form; resolves with the event made, or null when cancelled. `preview`
// shows what the match would be with the event before it is taken.
function ask(kind, initial = {}, preview = null) {
  const form = EventForms[kind];
  const dialog = element('ask');
  element('ask-title').textContent = form.title;
  element('ask-ok').textContent = form.ok;
  element('ask-preview').textContent = '';
  element('ask-fields').className = 'fields';
  element('ask-fields').replaceChildren(...form.fields().map((f) => control(f, fieldValue(initial, f.key))));
  return new Promise((resolve) => {
    const formElement = element('ask-form');
    const showPreview = () => {
      if (preview) element('ask-preview').textContent = preview(eventFromForm(kind, formElement));
    };
    formElement.oninput = showPreview;
    showPreview();
    dialog.onclose = () => resolve(dialog.returnValue === 'ok' ? eventFromForm(kind, formElement) : null);
    dialog.returnValue = '';
    dialog.showModal();
  });
}

async function askEvent(kind, initial) {
  if (kind === 'edit') return editBall();
  const event = await ask(kind, initial);
  if (event) await take(event);
}

// A choice among buttons in the dialog; resolves with the value chosen or null.
function choose(title, choices, preview = '') {
  const dialog = element('ask');
  element('ask-title').textContent = title;
  element('ask-ok').textContent = 'Close';
  element('ask-preview').textContent = preview;
  return new Promise((resolve) => {
    let chosen = null;
    element('ask-fields').className = 'choices';
    element('ask-fields').replaceChildren(...choices.map(([label, value]) => {
      const b = Object.assign(document.createElement('button'), { type: 'button', textContent: label });
      b.addEventListener('click', () => { chosen = value; dialog.close('chosen'); });
      return b;
    }));
    element('ask-form').oninput = null;
    dialog.onclose = () => resolve(chosen);
    dialog.showModal();
  });
}

// What the list with one more line makes of the match, for a correction shown before it is taken.
function previewWith(line) {
  const replayed = core.scoreMore(line, match.view, false);
  const restored = core.scoreMore('', match.view, false);
  match.state = restored.state ?? match.state;
  return replayed.problem ?? `After it: ${scoreLine(replayed.state)}`;
}

async function undo() {
  const events = eventsOf(match.lines);
  const last = lastInForce(events);
  if (last < 0) return;
  const line = JSON.stringify({ event: 'undo', of: last });
  const choice = await choose(`Take back: ${describeEvent(inForce(events).replaced.get(last) ?? events[last])}?`,
    [['Take it back', true]], previewWith(line));
  if (choice) await take({ event: 'undo', of: last });
}

async function editBall() {
  const events = eventsOf(match.lines);
  const { undone, replaced } = inForce(events);
  const balls = [];
  events.forEach((e, k) => {
    if (e.event === 'ball' && !undone.has(k)) balls.push([`Event ${k + 1}: ${describeEvent(replaced.get(k) ?? e)}`, k]);
  });
  const k = await choose('Edit which ball?', balls.reverse().slice(0, 60));
  if (k === null) return;
  const edited = await ask('ball', replaced.get(k) ?? events[k],
    (event) => previewWith(JSON.stringify({ event: 'replace', of: k, with: event })));
  if (edited) await take({ event: 'replace', of: k, with: edited });
}

// ---- keeping a copy

function save(name, bytes, type) {
  const link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([bytes], { type }));
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 60000);
}

const stem = () => (match.state.teams.map((t) => t.name).join(' v ') || 'match').replace(/[\\/:*?"<>|]+/g, '-');

async function keepCopy() {
  const kind = await choose('Keep a copy', [['Match JSON', 'json'], ['Event list', 'jsonl'], ['Workbook .xlsx', 'xlsx'],
    ['Workbook .xls', 'xls'], ['Print', 'print'], ...(navigator.canShare ? [['Share the match JSON', 'share']] : [])]);
  if (kind === 'json') save(`${stem()}.json`, core.scoredJson(), 'application/json');
  if (kind === 'jsonl') save(`${stem()}.jsonl`, listText(match.lines), 'application/jsonl');
  if (kind === 'xlsx' || kind === 'xls') {
    const book = core.workbook(kind === 'xlsx' ? 1 : 0);
    if (book.failure) element('storage-note').textContent = book.failure;
    else save(`${stem()}.${kind}`, book.bytes, 'application/octet-stream');
  }
  if (kind === 'print') printPages();
  if (kind === 'share') {
    const file = new File([core.scoredJson()], `${stem()}.json`, { type: 'application/json' });
    if (navigator.canShare({ files: [file] })) await navigator.share({ files: [file], title: stem() }).catch(() => {});
  }
  element('reminder').textContent = '';
}

// Every page of the view on its own A4 sheet. Chromium prints a canvas as drawn (texts as texts),
// at true size up to 192 dpi.
function printPages() {
  const size = core.sheetPixels(PrintDpi);
  const shownPage = core.page();
  const sheets = [];
  for (let page = 1; page <= core.pages(); ++page) {
    const canvas = Object.assign(document.createElement('canvas'), size);
    core.draw(canvas.getContext('2d'), page, PrintDpi);
    canvas.setAttribute('aria-label', `Page ${page}`);
    sheets.push(Object.assign(document.createElement('div'), { className: 'print-page' }));
    sheets.at(-1).append(canvas);
  }
  core.turnTo(shownPage);
  element('print-pages').replaceChildren(...sheets);
  window.print();
}

// ---- the matches kept, a new one, one from an event list

async function showKept() {
  releaseWakeLock();
  showSection('kept');
  const list = element('kept-list');
  const kept = await store.matches();
  list.replaceChildren(...kept.map((m) => {
    const item = document.createElement('li');
    const open = Object.assign(document.createElement('button'), { textContent: `Score ${m.name}` });
    open.addEventListener('click', () => resume(m.id));
    const remove = Object.assign(document.createElement('button'), { textContent: `Remove ${m.name}` });
    remove.addEventListener('click', async () => {
      if (await choose(`Remove ${m.name} and all its events from this device?`, [['Remove it', true]])) {
        await store.remove(m.id);
        showKept();
      }
    });
    item.append(open, remove);
    return item;
  }));
}

function showSection(name) {
  for (const id of ['kept', 'setup', 'scoring']) element(id).hidden = id !== name;
}

let setupBase = {};

function fillSetup(setup) {
  const form = element('setup-form');
  setupBase = setup;
  setup.teams.forEach((team, k) => {
    form[`team${k}`].value = team.name;
    form[`players${k}`].value = team.players.join('\n');
  });
  for (const key of ['overs', 'balls_per_over', 'no_ball_runs', 'venue']) if (setup[key] !== undefined) form[key].value = setup[key];
  form.event.value = setup.event ?? '';
  form.dates.value = (setup.dates || []).join(', ');
  form.umpires.value = (setup.umpires || []).join(', ');
  form.preset.value = 'custom';
  tossChoices();
  if (setup.toss_winner) form.toss_winner.value = setup.toss_winner;
  if (setup.toss_decision) form.toss_decision.value = setup.toss_decision;
}

function tossChoices() {
  const form = element('setup-form');
  const current = form.toss_winner.value;
  form.toss_winner.replaceChildren(...[form.team0.value, form.team1.value].filter(Boolean).map((t) => new Option(t, t)));
  if (current) form.toss_winner.value = current;
}

function setupFromForm() {
  const form = element('setup-form');
  const list = (text, split) => text.split(split).map((p) => p.trim()).filter(Boolean);
  const preset = Presets[form.preset.value] ?? {};
  const setup = { ...setupBase, ...preset };
  delete setup.registry;
  setup.teams = [0, 1].map((k) => ({ name: form[`team${k}`].value.trim(), players: list(form[`players${k}`].value, '\n') }));
  Object.assign(setup, { toss_winner: form.toss_winner.value, toss_decision: form.toss_decision.value,
    overs: Number(form.overs.value), balls_per_over: Number(form.balls_per_over.value), no_ball_runs: Number(form.no_ball_runs.value),
    venue: form.venue.value.trim(), event: form.event.value.trim(), dates: list(form.dates.value, ','), umpires: list(form.umpires.value, ',') });
  // Ids stay with the players still named.
  const named = new Set(setup.teams.flatMap((t) => t.players));
  const ids = Object.entries(setupBase.registry || {}).filter(([name]) => named.has(name));
  if (ids.length) setup.registry = Object.fromEntries(ids);
  for (const key of Object.keys(setup)) if (setup[key] === '' || (Array.isArray(setup[key]) && setup[key].length === 0)) delete setup[key];
  return setup;
}

async function startMatch(lines) {
  const replayed = replay(lines);
  if (replayed.problem) return replayed.problem;
  const s = replayed.state;
  match.id = await store.create(s.teams.map((t) => t.name).join(' v '), lines);
  await resume(match.id, true);
  return '';
}

// Opens a kept match where it stood; `askToKeep` when it has just started, to ask the browser to keep it.
async function resume(id, askToKeep = false) {
  match.id = id;
  match.lines = await store.lines(id);
  const replayed = replay(match.lines);
  if (replayed.problem) {
    element('storage-note').textContent = replayed.problem;
    return;
  }
  match.state = replayed.state;
  showSection('scoring');
  element('reminder').textContent = '';
  render();
  document.body.dataset.taken = String(match.lines.length - 1);
  keepAwake();
  await checkPersistence(askToKeep);
}

// The browser may clear a site's storage unless it agrees to keep it, or the app is installed.
// Asked when a match starts; a match reopened is only checked.
async function checkPersistence(ask) {
  const storage = navigator.storage;
  const kept = storage?.persist ? await (ask ? storage.persist() : storage.persisted()).catch(() => false) : false;
  const atRisk = 'This browser may clear the matches kept here (some do after a week unvisited)';
  element('storage-note').textContent = kept ? '' : installed() ? `${atRisk}: keep a copy at each innings’ end.`
    : `${atRisk}: install the app, and keep a copy at each innings’ end.`;
  element('install').hidden = kept || installed();
  document.body.dataset.storage = kept ? 'kept' : 'at risk';
}

// ---- installing the app, which keeps its storage

const installed = () => matchMedia('(display-mode: standalone)').matches || navigator.standalone === true;
// The browser's offer to install, kept until the scorer taps Install.
let installOffer = null;

async function install() {
  if (!installOffer) {
    element('storage-note').textContent = 'To install it: open the browser’s menu and choose “Add to Home Screen” '
      + '(or “Install app”); then keep a copy at each innings’ end all the same.';
    return;
  }
  const offer = installOffer;
  installOffer = null;
  await offer.prompt();
  const choice = await offer.userChoice.catch(() => null);
  if (choice?.outcome === 'accepted') element('install').hidden = true;
}

// ---- the screen kept on while scoring

let wakeLock = null;
async function keepAwake() {
  if (!navigator.wakeLock || document.visibilityState !== 'visible' || element('scoring').hidden) return;
  wakeLock = await navigator.wakeLock.request('screen').catch(() => null);
}
function releaseWakeLock() {
  wakeLock?.release().catch(() => {});
  wakeLock = null;
}

// ---- wiring

function showTab(tab) {
  const phone = getComputedStyle(document.querySelector('.tabs')).display !== 'none';
  element('tab-panel').setAttribute('aria-selected', String(tab === 'panel'));
  element('tab-book').setAttribute('aria-selected', String(tab === 'book'));
  element('panel').hidden = phone && tab !== 'panel';
  element('book').hidden = phone && tab !== 'book';
  drawBook();
}

function wire() {
  document.querySelectorAll('[data-runs]').forEach((b) => b.addEventListener('click', () => {
    const runs = Number(b.dataset.runs);
    take(runs === 0 ? { event: 'ball' } : { event: 'ball', runs });
  }));
  document.querySelectorAll('[data-ball]').forEach((b) => b.addEventListener('click', () => {
    const kind = b.dataset.ball;
    const initial = kind === 'wicket' ? { wickets: [{ kind: '', player_out: match.state.striker }] }
      : kind === 'other' ? {} : { [kind]: 1 };
    askEvent('ball', initial);
  }));
  document.querySelectorAll('[data-view]').forEach((b) => b.addEventListener('click', () => {
    match.view = Number(b.dataset.view);
    document.querySelectorAll('[data-view]').forEach((v) => v.setAttribute('aria-pressed', String(v === b)));
    match.state = core.scoreMore('', match.view, false).state;
    render();
  }));
  element('undo').addEventListener('click', undo);
  element('more').addEventListener('click', async () => {
    const kind = await choose('More', MoreMenu);
    if (kind) askEvent(kind);
  });
  element('keep-copy').addEventListener('click', keepCopy);
  element('install').addEventListener('click', install);
  window.addEventListener('beforeinstallprompt', (event) => {
    event.preventDefault();
    installOffer = event;
  });
  window.addEventListener('appinstalled', () => { element('install').hidden = true; });
  element('to-matches').addEventListener('click', showKept);
  element('tab-panel').addEventListener('click', () => showTab('panel'));
  element('tab-book').addEventListener('click', () => showTab('book'));
  element('new-match').addEventListener('click', () => {
    setupBase = {};
    element('setup-form').reset();
    showSection('setup');
  });
  element('setup-cancel').addEventListener('click', showKept);
  const form = element('setup-form');
  form.team0.addEventListener('input', tossChoices);
  form.team1.addEventListener('input', tossChoices);
  form.preset.addEventListener('change', () => {
    const preset = Presets[form.preset.value];
    if (preset) for (const key of ['overs', 'balls_per_over', 'no_ball_runs']) form[key].value = preset[key];
  });
  form.addEventListener('submit', async (event) => {
    event.preventDefault();
    element('setup-problem').textContent = await startMatch([JSON.stringify({ setup: setupFromForm() })]);
  });
  element('teams-file').addEventListener('change', async (event) => {
    const file = event.target.files[0];
    event.target.value = '';
    if (!file) return;
    const lines = await linesOfFile(file);
    if (lines.problem) element('setup-problem').textContent = lines.problem;
    else fillSetup(JSON.parse(lines.lines[0]).setup);
  });
  element('open-events').addEventListener('change', async (event) => {
    const file = event.target.files[0];
    event.target.value = '';
    if (!file) return;
    const lines = await linesOfFile(file);
    const problem = lines.problem ?? await startMatch(lines.lines);
    if (problem) element('storage-note').textContent = problem;
  });
  window.addEventListener('resize', () => showTab(element('tab-book').getAttribute('aria-selected') === 'true' ? 'book' : 'panel'));
  document.addEventListener('visibilitychange', keepAwake);
}

// A file's lines: an event list as it is, or a Cricsheet match turned into the list its scorer
// would have entered.
async function linesOfFile(file) {
  const bytes = new Uint8Array(await file.arrayBuffer());
  const text = new TextDecoder().decode(bytes);
  const first = text.slice(0, text.indexOf('\n') + 1 || text.length);
  let list = text;
  if (!first.trimStart().startsWith('{"setup"')) {
    const derived = core.deriveEvents(bytes);
    if (derived.problem) return { problem: derived.problem };
    list = derived.lines;
  }
  // A last line cut short by a write is left out, as the engine leaves it out.
  const lines = list.split('\n');
  lines.pop();
  const checked = core.score(listText(lines), 0);
  return checked.problem ? { problem: checked.problem } : { lines };
}

// Kept for starts with no network, as the viewer is.
function keepSite() {
  navigator.serviceWorker?.register('sw.js').catch(() => {
    // Not kept for offline use (a private window): the page works while it is open.
  });
}

async function start() {
  keepSite();
  const font = new FontFace(FontFamily, 'url(LiberationSerif-Regular.ttf)');
  const [module, opened] = await Promise.all([globalThis.StumplineCore(), ScoringStore.open(),
    font.load().then((face) => document.fonts.add(face))]);
  core = new ScoringCore(module, FontFamily);
  store = opened;
  wire();
  showTab('panel');
  const kept = await store.matches();
  // Reopening returns to the match last scored, where it stood.
  if (kept.length > 0) await resume(kept[0].id);
  else await showKept();
  document.body.dataset.ready = 'true';
}

start();
