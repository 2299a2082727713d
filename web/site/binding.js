// The core through its binding: bytes in, pages, figures and workbooks out. The session's rules
// (pages, zoom, views, scrolling past an edge) are the core's; this only carries the calls.
import { CanvasDevice } from './canvas-device.js';

const encoder = new TextEncoder();

export class Core {
  constructor(module, fontFamily) {
    this.module = module;
    this.fontFamily = fontFamily;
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

  withText(text, call) {
    return this.withBytes(encoder.encode(text + '\0'), call);
  }

  maxFileBytes() {
    return this.module._StumplineMaxFileBytes();
  }

  // What the last open said: opened or refused and why, the status bar's note, the notices.
  outcome(opened) {
    const notices = [];
    for (let k = 0; k < this.module._StumplineNoticeCount(); ++k)
      notices.push({ caption: this.text(this.module._StumplineNoticeCaption(k)), text: this.text(this.module._StumplineNoticeText(k)) });
    return { opened: opened === 1, refusal: this.text(this.module._StumplineRefusal()),
      note: this.text(this.module._StumplineOpenNote()), notices };
  }

  // `bytes` null: a file too large to read, or one that could not be read, which the core refuses.
  open(name, bytes, length, savedSeconds) {
    const size = bytes === null ? length : bytes.length;
    return this.outcome(this.withText(name, (namePointer) =>
      this.withBytes(bytes, (pointer) => this.module._StumplineOpen(namePointer, pointer, size, savedSeconds))));
  }

  // A zip archive's matches: the archive is put in the module's files, where the core's archive
  // reader takes one member at a time from it. Their names, or the refusal.
  listArchive(bytes) {
    const path = '/archive.zip';
    this.module.FS.writeFile(path, bytes);
    const count = this.withText(path, (pointer) => this.module._StumplineListArchive(pointer));
    if (count < 0) return { refusal: this.text(this.module._StumplineRefusal()) };
    const names = [];
    for (let k = 0; k < count; ++k) names.push(this.text(this.module._StumplineArchiveMatchName(k)));
    return { names };
  }

  openArchiveMatch(match, savedSeconds) {
    return this.outcome(this.module._StumplineOpenArchiveMatch(match, savedSeconds));
  }

  setView(view) {
    return this.module._StumplineSetView(view);
  }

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

  // Scrolls from `y` by `step` within 0..limit, or turns the page past an edge: the page's new
  // scroll and whether it turned.
  scrollOrTurn(y, step, limit) {
    const turned = this.module._StumplineScrollOrTurn(Math.round(y), Math.round(step), Math.round(limit)) === 1;
    return { turned, y: this.module._StumplineScrollY() };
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

  // The page's figures as tables: { tables: [{ caption, heads, rows }], result }.
  figures(page) {
    const figures = { tables: [], result: '' };
    for (const line of this.text(this.module._StumplinePageFigures(page)).split('\n')) {
      const [kind, ...cells] = line.split('\t');
      if (kind === 'table') figures.tables.push({ caption: cells[0], heads: [], rows: [] });
      else if (kind === 'heads') figures.tables.at(-1).heads = cells;
      else if (kind === 'row') figures.tables.at(-1).rows.push(cells);
      else if (kind === 'result') figures.result = cells[0];
    }
    return figures;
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
  // the printer, the PDF and the PNG have; the canvas shows the sheet from pixel (left, top).
  draw(context, page, dpi, left = 0, top = 0) {
    context.setTransform(1, 0, 0, 1, 0, 0);
    context.fillStyle = '#fff';
    context.fillRect(0, 0, context.canvas.width, context.canvas.height);
    context.translate(this.module._StumplineOriginX(dpi) - left, this.module._StumplineOriginY(dpi) - top);
    this.module.canvasDevice = new CanvasDevice(context, this.fontFamily);
    try {
      this.module._StumplineDrawPage(page, dpi);
    } finally {
      this.module.canvasDevice = null;
    }
  }
}
