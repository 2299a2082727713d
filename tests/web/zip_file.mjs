// Zip archives made in the tests: real matches, and the hostile archives no archiver writes (a member
// that inflates past its declared size, members sharing one member's data).
import { crc32, deflateRawSync } from 'node:zlib';

// Members { name, data, declared?, sharesWith? }: deflated; `declared` is the inflated size the
// archive claims (the data's own by default); `sharesWith` names an earlier member whose local
// header and data this one's directory entry points at.
export function zipArchive(members) {
  const locals = [];
  const central = [];
  const placed = new Map();
  let offset = 0;
  for (const member of members) {
    const name = Buffer.from(member.name, 'utf8');
    let at;
    let facts;
    if (member.sharesWith !== undefined) {
      ({ at, facts } = placed.get(member.sharesWith));
    } else {
      const compressed = deflateRawSync(member.data, { level: 9 });
      facts = { crc: crc32(member.data), compressed, size: member.declared ?? member.data.length };
      const local = Buffer.alloc(30);
      local.writeUInt32LE(0x04034b50, 0);
      local.writeUInt16LE(20, 4);
      local.writeUInt16LE(8, 8);
      local.writeUInt32LE(facts.crc, 14);
      local.writeUInt32LE(compressed.length, 18);
      local.writeUInt32LE(facts.size, 22);
      local.writeUInt16LE(name.length, 26);
      at = offset;
      locals.push(local, name, compressed);
      offset += local.length + name.length + compressed.length;
      placed.set(member.name, { at, facts });
    }
    const entry = Buffer.alloc(46);
    entry.writeUInt32LE(0x02014b50, 0);
    entry.writeUInt16LE(20, 4);
    entry.writeUInt16LE(20, 6);
    entry.writeUInt16LE(8, 10);
    entry.writeUInt32LE(facts.crc, 16);
    entry.writeUInt32LE(facts.compressed.length, 20);
    entry.writeUInt32LE(facts.size, 24);
    entry.writeUInt16LE(name.length, 28);
    entry.writeUInt32LE(at, 42);
    central.push(entry, name);
  }
  const directory = Buffer.concat(central);
  const end = Buffer.alloc(22);
  end.writeUInt32LE(0x06054b50, 0);
  end.writeUInt16LE(members.length, 8);
  end.writeUInt16LE(members.length, 10);
  end.writeUInt32LE(directory.length, 12);
  end.writeUInt32LE(offset, 16);
  return Buffer.concat([...locals, directory, end]);
}
