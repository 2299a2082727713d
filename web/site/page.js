// The page: opens a match or a Cricsheet zip the user chooses, drops, shares or opens with the
// app, shows its pages on the canvas with their figures as tables beside them for a screen
// reader, prints them and hands out its workbooks. The core's viewer session turns and zooms the
// pages and switches the views; the page passes it the user's events and draws what it says.
// Everything runs here; nothing is sent. The service worker keeps the site for offline starts.
import { Core } from './binding.js';
import { figureElements } from './figures.js';
import { RecentMatches } from './recent.js';
import { watchTouches } from './touch.js';

const FontFamily = 'Stumpline Serif';
const ScreenDpi = 96;
// Chromium prints a canvas drawn for the print as drawn (texts as texts), but one of 300 dpi
// (8.7 million pixels) comes out 2.3 % small; at 192 dpi (3.6 million) it prints at true size.
const PrintDpi = 192;
const Views = ['detail', 'summary', 'charts'];
// The largest canvas drawn: 16 Mi pixels (64 MB), within what phones' browsers allow. A sheet larger
// than this at its zoom is drawn only where it is in view, afresh as it scrolls.
const MaxCanvasPixels = 16 * 1024 * 1024;
// A zip archive is held whole in memory while its matches are listed.
const MaxArchiveBytes = 256 * 1024 * 1024;
const LineStep = 40;
const Caption = 'Stumpline Viewer';

const element = (id) => document.getElementById(id);

const state = {
  core: null,
  recent: null,
  pending: [],      // files given before the page was ready, or while a message was open
  entries: [],      // the matches of the files chosen last: { label, source, member }
  open: null,       // the entry whose match is shown
  sourceKey: null,  // the recent matches' key of the file it came from
  drawn: null,      // what the canvas holds: { dpi, left, top, width, height, page, view }
  timings: {},
};

// Messages wait their turn: each is shown once the one before it has been closed.
const messages = [];

function showNextMessage() {
  const dialog = element('message');
  if (dialog.open) return;
  if (messages.length === 0) {
    takePending();
    return;
  }
  const { caption, text } = messages.shift();
  element('message-caption').textContent = caption;
  element('message-text').textContent = text;
  dialog.showModal();
}

function showMessage(caption, text) {
  messages.push({ caption, text });
  showNextMessage();
}

function say(text) {
  element('status').textContent = text;
}

// What the user is told of the site itself (a new version), kept apart from the match's status.
function tellOfSite(text) {
  const note = element('site-note');
  note.textContent = text;
  note.hidden = false;
}

// ---- Drawing -------------------------------------------------------------------------------

// The room the desk leaves the sheet, without its padding and the sheet's shadow.
function deskRoom() {
  const desk = element('desk');
  const style = getComputedStyle(desk);
  const padding = parseFloat(style.paddingLeft) + parseFloat(style.paddingRight);
  const shadow = padding > 0 ? 5 : 0;
  return desk.clientWidth - padding - shadow;
}

function screenDpi() {
  return Math.max(1, Math.round(ScreenDpi * state.core.zoom() * window.devicePixelRatio));
}

// The sheet's room at the zoom, and the canvas over it: the whole sheet when it fits the bound,
// else the part of it in view.
function drawSheet() {
  const core = state.core;
  const space = element('sheet-space');
  if (core.pages() === 0) {
    space.hidden = true;
    state.drawn = null;
    return;
  }
  core.fitTo(deskRoom(), ScreenDpi);
  const ratio = window.devicePixelRatio;
  const dpi = screenDpi();
  const sheet = core.sheetPixels(dpi);
  space.hidden = false;
  space.style.width = `${sheet.width / ratio}px`;
  space.style.height = `${sheet.height / ratio}px`;
  const part = sheet.width * sheet.height <= MaxCanvasPixels
    ? { left: 0, top: 0, width: sheet.width, height: sheet.height } : partInView(sheet, ratio);
  const canvas = element('sheet');
  canvas.width = part.width;
  canvas.height = part.height;
  canvas.style.left = `${part.left / ratio}px`;
  canvas.style.top = `${part.top / ratio}px`;
  canvas.style.width = `${part.width / ratio}px`;
  canvas.style.height = `${part.height / ratio}px`;
  const started = performance.now();
  core.draw(canvas.getContext('2d'), core.page(), dpi, part.left, part.top);
  state.timings.lastDrawMs = performance.now() - started;
  state.drawn = { dpi, ...part, page: core.page(), view: core.view(), sheetWidth: sheet.width, sheetHeight: sheet.height };
}

// The sheet's pixels in the desk's view, held to the bound.
function partInView(sheet, ratio) {
  const desk = element('desk');
  const space = element('sheet-space');
  const left = Math.max(0, Math.floor((desk.scrollLeft - space.offsetLeft) * ratio));
  const top = Math.max(0, Math.floor((desk.scrollTop - space.offsetTop) * ratio));
  let width = Math.min(Math.ceil(desk.clientWidth * ratio) + 1, sheet.width - left);
  let height = Math.min(Math.ceil(desk.clientHeight * ratio) + 1, sheet.height - top);
  if (width * height > MaxCanvasPixels) height = Math.floor(MaxCanvasPixels / width);
  return { left, top, width: Math.max(width, 1), height: Math.max(height, 1) };
}

// A partly drawn sheet is drawn again where it has scrolled to.
let scrollRedraw = 0;
function onDeskScroll() {
  const drawn = state.drawn;
  if (drawn === null || (drawn.width === drawn.sheetWidth && drawn.height === drawn.sheetHeight) || scrollRedraw !== 0) return;
  scrollRedraw = requestAnimationFrame(() => {
    scrollRedraw = 0;
    drawSheet();
  });
}

// The page's figures as tables, for a screen reader, in step with the page shown.
function showFigures() {
  const core = state.core;
  const tables = element('figures-tables');
  const canvas = element('sheet');
  if (!core.shown() || core.pages() === 0) {
    tables.replaceChildren();
    element('figures-note').textContent = '';
    return;
  }
  const made = figureElements(core.figures(core.page()));
  tables.replaceChildren(...made);
  const where = `Page ${core.page()} of ${core.pages()}, ${Views[core.view()]} view, of ${core.title()}`;
  canvas.setAttribute('aria-label', `Score-sheet: ${where}`);
  element('figures-note').textContent = made.length > 0 ? `${where}. Its figures follow as tables.` : `${where}.`;
}

function showState() {
  const core = state.core;
  const loaded = core.shown();
  const [view, page, pages, zoom] = [core.view(), core.page(), core.pages(), core.zoom()];
  document.body.classList.toggle('empty', !loaded);
  document.body.dataset.view = Views[view];
  document.body.dataset.page = String(page);
  document.body.dataset.pages = String(pages);
  document.body.dataset.zoom = zoom.toFixed(4);
  for (const button of document.querySelectorAll('button[data-view]')) {
    button.disabled = !loaded;
    button.setAttribute('aria-pressed', String(Number(button.dataset.view) === view));
  }
  const paging = loaded && pages > 0;
  element('first-page').disabled = !paging || page <= 1;
  element('previous-page').disabled = !paging || page <= 1;
  element('next-page').disabled = !paging || page >= pages;
  element('last-page').disabled = !paging || page >= pages;
  const number = element('page-number');
  if (paging) {
    const wide = document.createElement('span');
    wide.className = 'wide-only';
    wide.textContent = 'Page ';
    number.replaceChildren(wide, `${page} of ${pages}`);
  } else {
    number.replaceChildren();
  }
  for (const id of ['zoom-fit', 'zoom-actual', 'zoom-in', 'zoom-out', 'print']) element(id).disabled = !paging;
  element('zoom-level').textContent = paging ? `${Math.round(zoom * 100)} %` : '';
  element('download-xlsx').disabled = !loaded;
  element('download-xls').disabled = !loaded;
}

function redraw() {
  drawSheet();
  showState();
  showFigures();
}

// ---- The session's changes, and the address that holds them ------------------------------

function rememberZoom() {
  try {
    localStorage.setItem('stumpline.zoom', state.core.fitsWidth() ? 'fit' : String(state.core.zoom()));
  } catch {
    // Storage refused: the zoom is not remembered.
  }
}

function restoreZoom() {
  let kept = null;
  try {
    kept = localStorage.getItem('stumpline.zoom');
  } catch {
    return;
  }
  if (kept !== null && kept !== 'fit' && Number(kept) > 0) state.core.setZoom(Number(kept));
}

// The address: the recent match's key, the archive's match, the view and the page.
function addressOf() {
  if (state.sourceKey === null || !state.core.shown()) return '';
  const fields = new URLSearchParams({ match: state.sourceKey });
  if (state.open.member >= 0) fields.set('entry', String(state.open.member));
  fields.set('view', Views[state.core.view()]);
  fields.set('page', String(state.core.page()));
  return `#${fields}`;
}

function noteAddress() {
  const address = addressOf();
  if (address === '' || address === location.hash) return;
  history.pushState(null, '', address);
}

function turnTo(page, scroll = 'top') {
  if (!state.core.turnTo(page)) return;
  redraw();
  const desk = element('desk');
  desk.scrollTop = scroll === 'top' ? 0 : desk.scrollHeight;
  noteAddress();
}

function zoomBy(steps) {
  state.core.zoomBy(steps);
  redraw();
  rememberZoom();
}

function setZoom(zoom) {
  state.core.setZoom(zoom);
  redraw();
  rememberZoom();
}

function fitWidth() {
  state.core.fitWidth();
  redraw();
  rememberZoom();
}

function setView(view) {
  if (!state.core.shown()) return;
  state.core.setView(view);
  element('desk').scrollTop = 0;
  redraw();
  noteAddress();
}

// A step down (or up) scrolls the sheet, and past its edge turns the page, as the session's rule says.
function scrollStep(step) {
  const desk = element('desk');
  const limit = desk.scrollHeight - desk.clientHeight;
  const moved = state.core.scrollOrTurn(desk.scrollTop, step, limit);
  if (moved.turned) {
    redraw();
    noteAddress();
  }
  desk.scrollTop = moved.y;
  if (moved.turned) onDeskScroll();
}

// ---- Files, archives and recent matches --------------------------------------------------

// A file as the page reads it: chosen, dropped, shared or kept among the recent matches.
function fileSource(file) {
  return { name: file.name, size: file.size, saved: Math.floor(file.lastModified / 1000), read: () => readFile(file),
    head: () => readFile(file.slice(0, 4)) };
}

function keptSource(kept) {
  return { name: kept.name, size: kept.size, saved: kept.saved, read: async () => kept.bytes,
    head: async () => kept.bytes.subarray(0, 4), key: kept.key };
}

// The file's bytes; null when it cannot be read (gone, or not allowed), which the core refuses as
// it refuses such a file.
async function readFile(file) {
  try {
    return new Uint8Array(await file.arrayBuffer());
  } catch {
    return null;
  }
}

// A zip by its name, or by its first bytes as the core tells one (a local file header, or the end
// of an empty archive).
async function isArchive(source) {
  if (/\.zip$/i.test(source.name)) return true;
  const bytes = await source.head();
  return bytes !== null && bytes.length >= 4 && bytes[0] === 0x50 && bytes[1] === 0x4b &&
    ((bytes[2] === 3 && bytes[3] === 4) || (bytes[2] === 5 && bytes[3] === 6));
}

function listMatches() {
  const list = element('matches');
  list.replaceChildren(...state.entries.map((entry, k) => new Option(entry.label, String(k))));
  list.hidden = state.entries.length < 2;
  const open = state.entries.indexOf(state.open);
  list.value = open >= 0 ? String(open) : '';
}

async function listRecent() {
  const list = element('recent');
  const kept = await state.recent.list();
  list.replaceChildren(new Option(kept.length > 0 ? 'Recent matches…' : 'No recent matches', ''),
    ...kept.map((entry) => new Option(entry.name, entry.key)));
  list.disabled = kept.length === 0;
  element('forget').disabled = kept.length === 0;
}

// The bytes of a source too large for the core go over as none: it refuses them by their size.
async function sourceBytes(source, largest) {
  return source.size > largest ? null : source.read();
}

// Opens the entry's match; a refused one shows the core's words and leaves the open match as it was.
async function openEntry(entry, bytes = undefined) {
  const started = performance.now();
  const core = state.core;
  let result;
  if (entry.member >= 0) {
    result = core.openArchiveMatch(entry.member, entry.source.saved);
  } else {
    const read = bytes !== undefined ? bytes : await sourceBytes(entry.source, core.maxFileBytes());
    result = core.open(entry.source.name, read, entry.source.size, entry.source.saved);
  }
  if (!result.opened) {
    listMatches();
    showMessage(Caption, result.refusal);
    return false;
  }
  state.open = entry;
  state.sourceKey = entry.source.key ?? null;
  document.title = `${core.title()} - Stumpline Viewer`;
  say(result.note === '' ? entry.label : `${entry.label} - ${result.note}`);
  element('desk').scrollTop = 0;
  redraw();
  state.timings.openToFirstPageMs = performance.now() - started;
  listMatches();
  for (const notice of result.notices) showMessage(notice.caption, notice.text);
  return true;
}

// Keeps the file among the recent matches, and names it in the address from now on.
async function keepSource(source, bytes) {
  if (bytes === null || source.key !== undefined) return;
  source.key = state.recent.keyOf(source.name, bytes.length);
  if (state.open?.source === source) state.sourceKey = source.key;
  await state.recent.keep(source.name, bytes, source.saved);
  await listRecent();
}

// A zip's matches become the list to choose from, the first of them shown.
async function openArchive(source, bytes, member = 0) {
  if (bytes === null) {
    showMessage(Caption, source.size > MaxArchiveBytes ? `Not a match file: a zip archive too large to read here (over ${MaxArchiveBytes / 1024 / 1024} MB).` : 'Cannot read the archive.');
    return false;
  }
  const listed = state.core.listArchive(bytes);
  if (listed.refusal !== undefined) {
    showMessage(Caption, listed.refusal);
    return false;
  }
  if (listed.names.length === 0) {
    showMessage(Caption, `${source.name} holds no match (.json or .pdb).`);
    return false;
  }
  state.entries = listed.names.map((name, k) => ({ label: `${source.name}/${name}`, source, member: k }));
  const opened = await openEntry(state.entries[Math.min(Math.max(member, 0), state.entries.length - 1)]);
  if (opened) await keepSource(source, bytes);
  return opened;
}

// The sources given together: a zip among them lists its matches; else each is one match.
async function openSources(sources, member = -1) {
  if (sources.length === 0) return false;
  for (const source of sources)
    if (await isArchive(source)) return openArchive(source, await sourceBytes(source, MaxArchiveBytes), member);
  state.entries = sources.map((source) => ({ label: source.name, source, member: -1 }));
  const first = state.entries[0];
  const bytes = await sourceBytes(first.source, state.core.maxFileBytes());
  const opened = await openEntry(first, bytes);
  if (opened) await keepSource(first.source, bytes);
  return opened;
}

async function openListed(index) {
  const entry = state.entries[index];
  if (entry === undefined) return;
  if (entry.member >= 0) {
    await openEntry(entry);
  } else {
    const bytes = await sourceBytes(entry.source, state.core.maxFileBytes());
    if (await openEntry(entry, bytes)) await keepSource(entry.source, bytes);
  }
  noteAddress();
}

async function openRecent(key, member = -1) {
  const kept = await state.recent.get(key);
  if (kept === undefined) return false;
  return openSources([keptSource(kept)], member);
}

// Files given while the page is not ready or a message is open wait, the last given winning.
function takeFiles(files) {
  const list = [...files];
  if (list.length === 0) return;
  state.pending = list;
  takePending();
}

async function takePending() {
  if (state.core === null || element('message').open || state.pending.length === 0) return;
  const files = state.pending;
  state.pending = [];
  await openSources(files.map(fileSource));
  noteAddress();
}

// The address names a recent match, its view and its page: reload and Back/Forward show them.
async function showAddress() {
  const fields = new URLSearchParams(location.hash.slice(1));
  const key = fields.get('match');
  if (key === null) return;
  const member = fields.has('entry') ? Number(fields.get('entry')) : -1;
  const sameSource = state.sourceKey === key;
  if (!sameSource || (member >= 0 && state.open?.member !== member)) {
    if (sameSource && member >= 0 && state.entries[member] !== undefined) await openEntry(state.entries[member]);
    else if (!(await openRecent(key, member))) return;
  }
  const view = Views.indexOf(fields.get('view'));
  if (view >= 0 && view !== state.core.view()) state.core.setView(view);
  const page = Number(fields.get('page'));
  if (page >= 1) state.core.turnTo(page);
  element('desk').scrollTop = 0;
  redraw();
}

// ---- Export and print ----------------------------------------------------------------------

function stemOf(name) {
  const dot = name.lastIndexOf('.');
  return dot > 0 ? name.slice(0, dot) : name;
}

function download(kind) {
  if (state.open === null) return;
  const book = state.core.workbook(kind === 'xlsx' ? 1 : 0);
  if (book.failure !== undefined) {
    showMessage(Caption, book.failure);
    return;
  }
  const type = kind === 'xlsx' ? 'application/vnd.openxmlformats-officedocument.spreadsheetml.sheet' : 'application/vnd.ms-excel';
  const link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([book.bytes], { type }));
  const name = state.open.label.split('/').at(-1);
  link.download = `${stemOf(name)}.${kind}`;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 0);
}

// Every page of the view, drawn at print resolution as the print starts.
function preparePrint() {
  const pages = element('print-pages');
  for (const old of pages.querySelectorAll('.print-page')) old.remove();
  const count = state.core.shown() ? state.core.pages() : 0;
  const size = state.core.sheetPixels(PrintDpi);
  for (let page = 1; page <= count; ++page) {
    const sheet = document.createElement('div');
    sheet.className = 'print-page';
    const canvas = document.createElement('canvas');
    canvas.width = size.width;
    canvas.height = size.height;
    state.core.draw(canvas.getContext('2d'), page, PrintDpi);
    sheet.append(canvas);
    pages.append(sheet);
  }
}

function printSheets() {
  if (!state.core.shown() || state.core.pages() === 0) {
    showMessage(Caption, 'No match is open: open one to print its score-sheet.');
    return;
  }
  window.print();
}

// ---- Events --------------------------------------------------------------------------------

function chooseFiles() {
  element('chooser').click();
}

// Keys that work from the first moment, and those that need a match.
function onKey(event) {
  const control = event.ctrlKey || event.metaKey;
  if (control && !event.altKey && event.key.toLowerCase() === 'o') {
    event.preventDefault();
    chooseFiles();
    return;
  }
  if (state.core === null || element('message').open) return;
  if (event.key === 'Escape' && document.body.classList.contains('menu-open')) {
    showMenu(false);
    element('more').focus();
    return;
  }
  if (control && !event.altKey && event.key.toLowerCase() === 'p') {
    event.preventDefault();
    printSheets();
    return;
  }
  if (event.target instanceof HTMLSelectElement || event.target instanceof HTMLInputElement) return;
  const desk = element('desk');
  const actions = {
    ArrowDown: () => scrollStep(LineStep),
    ArrowUp: () => scrollStep(-LineStep),
    PageDown: () => scrollStep(Math.max(desk.clientHeight - LineStep, LineStep)),
    PageUp: () => scrollStep(-Math.max(desk.clientHeight - LineStep, LineStep)),
    ArrowRight: () => { desk.scrollLeft += LineStep; },
    ArrowLeft: () => { desk.scrollLeft -= LineStep; },
    Home: () => turnTo(1),
    End: () => turnTo(state.core.pages()),
    '+': () => zoomBy(1),
    '=': () => zoomBy(1),
    '-': () => zoomBy(-1),
  };
  const action = actions[event.key];
  if (action === undefined || state.core.pages() === 0 || control || event.altKey) return;
  event.preventDefault();
  action();
}

// The phone's menu of the controls that have no room in its toolbar row.
function showMenu(open) {
  document.body.classList.toggle('menu-open', open);
  element('more').setAttribute('aria-expanded', String(open));
}

// What works before the core is ready: choosing, dropping and Ctrl+O; the files wait for it.
function wireEarly() {
  element('open').addEventListener('click', chooseFiles);
  element('chooser').addEventListener('change', (event) => {
    takeFiles(event.target.files);
    event.target.value = '';
  });
  window.addEventListener('keydown', onKey);
  // Every drag and drop is the page's, wherever it lands: never the browser's leaving for the file.
  window.addEventListener('dragover', (event) => {
    event.preventDefault();
    document.body.classList.add('dragging');
  });
  window.addEventListener('dragleave', (event) => {
    if (event.relatedTarget === null) document.body.classList.remove('dragging');
  });
  window.addEventListener('drop', (event) => {
    event.preventDefault();
    document.body.classList.remove('dragging');
    takeFiles(event.dataTransfer.files);
  });
  // Files chosen before this ran are taken as well.
  if (element('chooser').files.length > 0) {
    takeFiles(element('chooser').files);
    element('chooser').value = '';
  }
  // The app opened with files (a file handler of the installed app).
  if ('launchQueue' in window) {
    window.launchQueue.setConsumer(async (launch) => {
      takeFiles(await Promise.all((launch.files || []).map((handle) => handle.getFile())));
    });
  }
}

function wire() {
  element('message').addEventListener('close', showNextMessage);
  element('matches').addEventListener('change', (event) => openListed(Number(event.target.value)));
  element('recent').addEventListener('change', async (event) => {
    if (event.target.value === '') return;
    if (await openRecent(event.target.value)) noteAddress();
  });
  element('forget').addEventListener('click', async () => {
    const key = element('recent').value;
    if (key === '') return;
    await state.recent.remove(key);
    await listRecent();
  });
  for (const button of document.querySelectorAll('button[data-view]'))
    button.addEventListener('click', () => setView(Number(button.dataset.view)));
  element('first-page').addEventListener('click', () => turnTo(1));
  element('previous-page').addEventListener('click', () => turnTo(state.core.page() - 1));
  element('next-page').addEventListener('click', () => turnTo(state.core.page() + 1));
  element('last-page').addEventListener('click', () => turnTo(state.core.pages()));
  element('zoom-fit').addEventListener('click', fitWidth);
  element('zoom-actual').addEventListener('click', () => setZoom(1));
  element('zoom-in').addEventListener('click', () => zoomBy(1));
  element('zoom-out').addEventListener('click', () => zoomBy(-1));
  element('download-xlsx').addEventListener('click', () => download('xlsx'));
  element('download-xls').addEventListener('click', () => download('xls'));
  element('print').addEventListener('click', printSheets);
  element('more').addEventListener('click', () => showMenu(!document.body.classList.contains('menu-open')));
  window.addEventListener('beforeprint', preparePrint);
  window.addEventListener('afterprint', () => {
    for (const old of element('print-pages').querySelectorAll('.print-page')) old.remove();
  });
  window.addEventListener('resize', () => {
    if (state.core.pages() > 0) redraw();
  });
  window.addEventListener('popstate', showAddress);
  element('desk').addEventListener('scroll', onDeskScroll);
  watchTouches(element('desk'), {
    swipe: (direction) => {
      if (state.core.pages() > 0) turnTo(state.core.page() + direction);
    },
    zoomTo: (factor) => {
      if (state.core.pages() > 0) setZoom(state.core.zoom() * factor);
    },
    doubleTap: () => {
      if (state.core.pages() === 0) return;
      if (!state.core.fitsWidth()) {
        fitWidth();
        return;
      }
      state.core.zoomBy(1);
      zoomBy(1);
    },
  });
}

// The service worker keeps the site for starts with no network; a new version is fetched in the
// background and taken at the next start, and the user is told both times.
async function keepSite() {
  let version = '';
  try {
    version = (await (await fetch('site-version.txt')).text()).trim();
    const before = localStorage.getItem('stumpline.version');
    localStorage.setItem('stumpline.version', version);
    if (before !== null && before !== version) tellOfSite(`Stumpline Viewer has been updated (version ${version}).`);
  } catch {
    // No version to compare: nothing to tell.
  }
  if (!('serviceWorker' in navigator)) return;
  const hadWorker = navigator.serviceWorker.controller !== null;
  navigator.serviceWorker.addEventListener('controllerchange', () => {
    if (hadWorker) tellOfSite('A new version of Stumpline Viewer has been fetched: it starts the next time the page is opened.');
  });
  try {
    await navigator.serviceWorker.register('sw.js');
  } catch {
    // Not kept for offline use (a private window, a file:// page): the page works as it is.
  }
  document.body.dataset.version = version;
}

// Files shared to the installed app, which the service worker put aside for the page.
async function sharedFiles() {
  if (!new URLSearchParams(location.search).has('shared') || !('caches' in window)) return [];
  const cache = await caches.open('shared-files');
  const files = [];
  for (const request of await cache.keys()) {
    const response = await cache.match(request);
    files.push(new File([await response.blob()], decodeURIComponent(request.url.split('/').at(-1))));
    await cache.delete(request);
  }
  history.replaceState(null, '', location.pathname + location.hash);
  return files;
}

async function start() {
  wireEarly();
  const font = new FontFace(FontFamily, 'url(LiberationSerif-Regular.ttf)');
  const [module, recent] = await Promise.all([globalThis.StumplineCore(), RecentMatches.open(),
    font.load().then((face) => document.fonts.add(face)), keepSite()]);
  state.core = new Core(module, FontFamily);
  state.recent = recent;
  restoreZoom();
  wire();
  showState();
  await listRecent();
  state.timings.readyMs = performance.now();
  document.body.dataset.ready = 'true';
  const shared = await sharedFiles();
  if (shared.length > 0) takeFiles(shared);
  else if (state.pending.length > 0) takePending();
  else await showAddress();
}

// For the tests and the benchmarks: the page's state, its timings, the pages of the view, a turn
// to a page without drawing it, and a redraw of the page shown.
window.stumpline = {
  state,
  pages: () => state.core.pages(),
  showPage: (page) => state.core.turnTo(page),
  redraw: drawSheet,
  maxCanvasPixels: MaxCanvasPixels,
};
start();
