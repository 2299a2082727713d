// The matches opened in this browser, kept in IndexedDB with their bytes, so that they open again
// with no file chosen and no network: the newest first, at most Kept of them.
const Kept = 20;
const Store = 'matches';

function request(call) {
  return new Promise((resolve, reject) => {
    call.onsuccess = () => resolve(call.result);
    call.onerror = () => reject(call.error);
  });
}

function openDatabase() {
  const opening = indexedDB.open('stumpline', 1);
  opening.onupgradeneeded = () => opening.result.createObjectStore(Store, { keyPath: 'key' });
  return request(opening);
}


export class RecentMatches {
  constructor(database) {
    this.database = database;
  }

  // No IndexedDB (a private window may refuse it): nothing is kept.
  static async open() {
    try {
      return new RecentMatches(await openDatabase());
    } catch {
      return new RecentMatches(null);
    }
  }

  store(mode) {
    return this.database.transaction(Store, mode).objectStore(Store);
  }

  // The entries without their bytes, the newest first.
  async list() {
    if (this.database === null) return [];
    const all = await request(this.store('readonly').getAll());
    return all.sort((a, b) => b.opened - a.opened).map(({ key, name, size }) => ({ key, name, size }));
  }

  async get(key) {
    if (this.database === null) return undefined;
    return request(this.store('readonly').get(key));
  }

  // A match is known by its name and size: the same file opened again is one entry. Null when
  // nothing is kept.
  keyOf(name, size) {
    return this.database === null ? null : `${size}-${name}`;
  }

  async keep(name, bytes, saved) {
    if (this.database === null) return;
    const key = this.keyOf(name, bytes.length);
    await request(this.store('readwrite').put({ key, name, size: bytes.length, bytes, saved, opened: Date.now() }));
    const old = (await this.list()).slice(Kept);
    for (const entry of old) await this.remove(entry.key);
  }

  async remove(key) {
    if (this.database === null) return;
    await request(this.store('readwrite').delete(key));
  }
}
