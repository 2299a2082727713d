// The page: opens a match the user chooses or drops, shows its pages on the canvas, prints them
// and hands out its workbooks. The core's viewer session turns and zooms the pages and switches
// the views; the page passes it the user's events and draws what it says. Everything runs here;
// nothing is sent.
import { CanvasDevice } from './canvas-device.js';

const FontFamily = 'Stumpline Serif';
const ScreenDpi = 96;
const PrintDpi = 300;
const Views = ['detail', 'summary', 'charts'];

const element = (id) => document.getElementById(id);
const encoder = new TextEncoder();

// The core through its binding: bytes in, pages and workbooks out.
class Core {
  constructor(module) {
    this.module = module;
  }

  text(pointer) {
    return this.module.UTF8ToString(pointer);
  }

  // Copies the bytes into the module's memory for one call; no bytes, or more than the memory
  // holds, go over as none.
  withBytes(bytes, call) {
    const pointer = bytes === null ? 0 : this.module._malloc(Math.max(bytes.length, 1));
    if (pointer === 0) return call(0);
    this.module.HEAPU8.set(bytes, pointer);
    try {
      return call(pointer);
    } finally {
      this.module._free(pointer);
    }
  }

  maxFileBytes() {
    return this.module._StumplineMaxFileBytes();
  }

  // `bytes` null: a file too large to read, or one that could not be read, which the core refuses.
  open(name, bytes, length, savedSeconds) {
    const size = bytes === null ? length : bytes.length;
    const opened = this.withBytes(encoder.encode(name + '\0'), (namePointer) =>
      this.withBytes(bytes, (pointer) => this.module._StumplineOpen(namePointer, pointer, size, savedSeconds)));
    const notices = [];
    for (let k = 0; k < this.module._StumplineNoticeCount(); ++k)
      notices.push({ caption: this.text(this.module._StumplineNoticeCaption(k)), text: this.text(this.module._StumplineNoticeText(k)) });
    return { opened: opened === 1, refusal: this.text(this.module._StumplineRefusal()),
      note: this.text(this.module._StumplineOpenNote()), notices };
  }

  setView(view) {
    return this.module._StumplineSetView(view);
  }

  // The session: the view, page and zoom shown, and the rules that change them.
  view() {
    return this.module._StumplineView();
  }

  shown() {
    return this.module._StumplineShown() === 1;
  }

  page() {
    return this.module._StumplinePage();
  }

  pages() {
    return this.module._StumplinePageCount();
  }

  turnTo(page) {
    return this.module._StumplineTurnTo(page) === 1;
  }

  zoom() {
    return this.module._StumplineZoom();
  }

  zoomBy(steps) {
    this.module._StumplineZoomBy(steps);
  }

  setZoom(zoom) {
    this.module._StumplineSetZoom(zoom);
  }

  fitWidth() {
    this.module._StumplineFitWidth();
  }

  fitsWidth() {
    return this.module._StumplineFitsWidth() === 1;
  }

  fitTo(roomPixels, dpi) {
    this.module._StumplineFitTo(roomPixels, dpi);
  }

  title() {
    return this.text(this.module._StumplineTitle());
  }

  workbook(kind) {
    const size = this.module._StumplineWriteWorkbook(kind);
    if (size < 0) return { failure: this.text(this.module._StumplineWorkbookFailure()) };
    const start = this.module._StumplineWorkbookBytes();
    return { bytes: this.module.HEAPU8.slice(start, start + size) };
  }

  // The A4 sheet in device pixels at `dpi`.
  sheetPixels(dpi) {
    return { width: this.module._StumplineSheetWidth(dpi), height: this.module._StumplineSheetHeight(dpi) };
  }

  // Draws a page on the canvas context at `dpi` device pixels per inch, from the device origin
  // the printer, the PDF and the PNG have.
  draw(context, page, dpi) {
    context.setTransform(1, 0, 0, 1, 0, 0);
    context.fillStyle = '#fff';
    context.fillRect(0, 0, context.canvas.width, context.canvas.height);
    context.translate(this.module._StumplineOriginX(dpi), this.module._StumplineOriginY(dpi));
    this.module.canvasDevice = new CanvasDevice(context, FontFamily);
    try {
      this.module._StumplineDrawPage(page, dpi);
    } finally {
      this.module.canvasDevice = null;
    }
  }
}

const state = {
  core: null,
  files: [],        // the files chosen or dropped last
  openFile: null,   // the file whose match is open
  timings: {},
};

// Messages wait their turn: each is shown once the one before it has been closed.
const messages = [];

function showNextMessage() {
  const dialog = element('message');
  if (dialog.open || messages.length === 0) return;
  const { caption, text } = messages.shift();
  element('message-caption').textContent = caption;
  element('message-text').textContent = text;
  dialog.showModal();
}

function showMessage(caption, text) {
  messages.push({ caption, text });
  showNextMessage();
}

// The room the desk leaves the sheet, without its margin and the sheet's shadow.
function deskRoom() {
  return element('desk').clientWidth - 2 * 5 - 5;
}

// The page shown: drawn sharp for the screen, at the zoom's size in device pixels.
function drawSheet() {
  const canvas = element('sheet');
  const core = state.core;
  if (core.pages() === 0) {
    canvas.hidden = true;
    return;
  }
  core.fitTo(deskRoom(), ScreenDpi);
  const dpi = Math.max(1, Math.round(ScreenDpi * core.zoom() * window.devicePixelRatio));
  const size = state.core.sheetPixels(dpi);
  canvas.width = size.width;
  canvas.height = size.height;
  canvas.style.width = `${size.width / window.devicePixelRatio}px`;
  canvas.style.height = `${size.height / window.devicePixelRatio}px`;
  canvas.hidden = false;
  const started = performance.now();
  core.draw(canvas.getContext('2d'), core.page(), dpi);
  state.timings.lastDrawMs = performance.now() - started;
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
  for (const button of document.querySelectorAll('[data-view]')) {
    button.disabled = !loaded;
    button.setAttribute('aria-pressed', String(Number(button.dataset.view) === view));
  }
  const paging = loaded && pages > 0;
  element('first-page').disabled = !paging || page <= 1;
  element('previous-page').disabled = !paging || page <= 1;
  element('next-page').disabled = !paging || page >= pages;
  element('last-page').disabled = !paging || page >= pages;
  element('page-number').textContent = paging ? `Page ${page} of ${pages}` : '';
  for (const id of ['zoom-fit', 'zoom-actual', 'zoom-in', 'zoom-out', 'print']) element(id).disabled = !paging;
  element('zoom-level').textContent = paging ? `${Math.round(zoom * 100)} %` : '';
  element('download-xlsx').disabled = !loaded;
  element('download-xls').disabled = !loaded;
}

function redraw() {
  drawSheet();
  showState();
}

// A turned page shows from its top.
function turnTo(page) {
  if (!state.core.turnTo(page)) return;
  element('desk').scrollTop = 0;
  redraw();
}

function zoomBy(steps) {
  state.core.zoomBy(steps);
  redraw();
}

function setZoom(zoom) {
  state.core.setZoom(zoom);
  redraw();
}

function fitWidth() {
  state.core.fitWidth();
  redraw();
}

function setView(view) {
  if (!state.core.shown()) return;
  state.core.setView(view);
  redraw();
}

function listMatches() {
  const list = element('matches');
  list.replaceChildren(...state.files.map((file, k) => new Option(file.name, String(k))));
  list.hidden = state.files.length < 2;
  const open = state.files.indexOf(state.openFile);
  list.value = open >= 0 ? String(open) : '';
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

// A refused file shows the Windows program's words and leaves the open match as it was.
async function openFile(file) {
  const started = performance.now();
  const bytes = file.size > state.core.maxFileBytes() ? null : await readFile(file);
  const result = state.core.open(file.name, bytes, file.size, Math.floor(file.lastModified / 1000));
  if (!result.opened) {
    listMatches();
    showMessage('Procedure Error', result.refusal);
    return;
  }
  state.openFile = file;
  document.title = `${state.core.title()} - Stumpline Viewer`;
  element('status').textContent = result.note === '' ? file.name : `${file.name} - ${result.note}`;
  element('desk').scrollTop = 0;
  redraw();
  state.timings.openToFirstPageMs = performance.now() - started;
  listMatches();
  for (const notice of result.notices) showMessage(notice.caption, notice.text);
}

function chooseFiles(files) {
  const matches = [...files];
  if (matches.length === 0) return;
  state.files = matches;
  listMatches();
  return openFile(matches[0]);
}

function stemOf(name) {
  const dot = name.lastIndexOf('.');
  return dot > 0 ? name.slice(0, dot) : name;
}

function download(kind) {
  if (state.openFile === null) return;
  const book = state.core.workbook(kind === 'xlsx' ? 1 : 0);
  if (book.failure !== undefined) {
    showMessage('Procedure Error', book.failure);
    return;
  }
  const type = kind === 'xlsx' ? 'application/vnd.openxmlformats-officedocument.spreadsheetml.sheet' : 'application/vnd.ms-excel';
  const link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([book.bytes], { type }));
  link.download = `${stemOf(state.openFile.name)}.${kind}`;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 0);
}

// Every page of the view, drawn afresh at print resolution for the print that follows.
function preparePrint() {
  const pages = element('print-pages');
  pages.replaceChildren();
  const count = state.core.pages();
  if (count === 0) return;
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

function onKey(event) {
  if (event.target instanceof HTMLSelectElement || element('message').open) return;
  const actions = {
    PageDown: () => turnTo(state.core.page() + 1),
    PageUp: () => turnTo(state.core.page() - 1),
    Home: () => turnTo(1),
    End: () => turnTo(state.core.pages()),
    '+': () => zoomBy(1),
    '=': () => zoomBy(1),
    '-': () => zoomBy(-1),
  };
  const action = actions[event.key];
  if (action === undefined || state.core.pages() === 0 || event.ctrlKey || event.metaKey || event.altKey) return;
  event.preventDefault();
  action();
}

function wire() {
  element('message').addEventListener('close', showNextMessage);
  element('chooser').addEventListener('change', (event) => {
    chooseFiles(event.target.files);
    event.target.value = '';
  });
  element('matches').addEventListener('change', (event) => openFile(state.files[Number(event.target.value)]));
  for (const button of document.querySelectorAll('[data-view]'))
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
  element('print').addEventListener('click', () => window.print());
  window.addEventListener('beforeprint', preparePrint);
  window.addEventListener('afterprint', () => element('print-pages').replaceChildren());
  window.addEventListener('keydown', onKey);
  window.addEventListener('resize', () => {
    if (state.core.fitsWidth() && state.core.pages() > 0) redraw();
  });
  const page = document.body;
  page.addEventListener('dragover', (event) => {
    event.preventDefault();
    document.body.classList.add('dragging');
  });
  // Leaving the window, not moving between the page's own parts.
  page.addEventListener('dragleave', (event) => {
    if (event.relatedTarget === null) document.body.classList.remove('dragging');
  });
  page.addEventListener('drop', (event) => {
    event.preventDefault();
    document.body.classList.remove('dragging');
    chooseFiles(event.dataTransfer.files);
  });
}

async function start() {
  const font = new FontFace(FontFamily, 'url(LiberationSerif-Regular.ttf)');
  const [module] = await Promise.all([globalThis.StumplineCore(), font.load().then((face) => document.fonts.add(face))]);
  state.core = new Core(module);
  wire();
  showState();
  state.timings.readyMs = performance.now();
  document.body.dataset.ready = 'true';
}

// For the tests and the benchmarks: the page's state, its timings, the pages of the view, a turn
// to a page without drawing it, and a redraw of the page shown.
window.stumpline = {
  state,
  pages: () => state.core.pages(),
  showPage: (page) => state.core.turnTo(page),
  redraw: drawSheet,
};
start();
