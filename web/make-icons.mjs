// Draws the app's icons, three stumps and their bails on the green of the app's theme, as PNG files
// of the sizes given: node make-icons.mjs OUT_DIR SIZE...  The stumps keep inside the middle 60 %,
// so that a launcher's mask of any shape leaves them whole.
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { crc32, deflateSync } from 'node:zlib';

const [outDir, ...sizes] = process.argv.slice(2);
const Green = [0x2e, 0x6b, 0x3a];
const White = [0xfa, 0xf8, 0xf0];

function chunk(type, data) {
  const body = Buffer.concat([Buffer.from(type, 'latin1'), data]);
  const length = Buffer.alloc(4);
  length.writeUInt32BE(data.length);
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(body));
  return Buffer.concat([length, body, crc]);
}

// The shapes in units of the icon's side: three stumps and two bails across their tops.
function inked(x, y) {
  const stumpTop = 0.3;
  const stumpBottom = 0.78;
  const stumpWidth = 0.06;
  for (const centre of [0.36, 0.5, 0.64])
    if (Math.abs(x - centre) <= stumpWidth / 2 && y >= stumpTop && y <= stumpBottom) return true;
  const bail = y >= 0.25 && y <= 0.28;
  return bail && ((x >= 0.33 && x <= 0.49) || (x >= 0.51 && x <= 0.67));
}

function png(size) {
  const rows = [];
  for (let y = 0; y < size; ++y) {
    const row = Buffer.alloc(1 + size * 3);
    for (let x = 0; x < size; ++x) row.set(inked((x + 0.5) / size, (y + 0.5) / size) ? White : Green, 1 + x * 3);
    rows.push(row);
  }
  const header = Buffer.alloc(13);
  header.writeUInt32BE(size, 0);
  header.writeUInt32BE(size, 4);
  header.set([8, 2, 0, 0, 0], 8);  // 8 bits, RGB
  return Buffer.concat([Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]), chunk('IHDR', header),
    chunk('IDAT', deflateSync(Buffer.concat(rows), { level: 9 })), chunk('IEND', Buffer.alloc(0))]);
}

for (const size of sizes) writeFileSync(join(outDir, `icon-${size}.png`), png(Number(size)));
