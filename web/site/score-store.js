// The matches being scored, kept in IndexedDB: each event line is written in a transaction of its
// own with strict durability, and counts as taken only once that transaction has completed, so a
// phone that dies or a tab that is closed loses nothing the scorer saw taken.
const DatabaseName = 'stumpline-scoring';

function request(r) {
  return new Promise((resolve, reject) => {
    r.onsuccess = () => resolve(r.result);
    r.onerror = () => reject(r.error);
  });
}

function completion(transaction) {
  return new Promise((resolve, reject) => {
    transaction.oncomplete = () => resolve();
    transaction.onerror = () => reject(transaction.error);
    transaction.onabort = () => reject(transaction.error || new Error('the write was abandoned'));
  });
}

export class ScoringStore {
  static async open() {
    const opening = indexedDB.open(DatabaseName, 1);
    opening.onupgradeneeded = () => {
      const db = opening.result;
      db.createObjectStore('matches', { keyPath: 'id' });
      db.createObjectStore('lines');  // keyed [match id, line number]; line 0 is the set-up
    };
    return new ScoringStore(await request(opening));
  }

  constructor(db) {
    this.db = db;
  }

  write(stores, work) {
    const transaction = this.db.transaction(stores, 'readwrite', { durability: 'strict' });
    work(transaction);
    return completion(transaction);
  }

  // A new match from its lines (the set-up and any events already scored elsewhere).
  async create(name, lines) {
    const id = `${Date.now().toString(36)}-${Math.random().toString(36).slice(2, 8)}`;
    await this.write(['matches', 'lines'], (t) => {
      const now = Date.now();
      t.objectStore('matches').put({ id, name, started: now, touched: now });
      lines.forEach((line, k) => t.objectStore('lines').put(line, [id, k]));
    });
    return id;
  }

  // The line and the match's last-touched time in one write: reopening the app returns to the
  // match scored last.
  append(id, number, line) {
    return this.write(['matches', 'lines'], (t) => {
      t.objectStore('lines').put(line, [id, number]);
      const matches = t.objectStore('matches');
      matches.get(id).onsuccess = (found) => {
        const kept = found.target.result;
        if (kept) matches.put({ ...kept, touched: Date.now() });
      };
    });
  }

  // Only before the first ball: the set-up as changed.
  replaceSetup(id, line) {
    return this.write(['lines'], (t) => t.objectStore('lines').put(line, [id, 0]));
  }

  // The matches kept, the one scored last first; one kept before times were kept counts from its start.
  async matches() {
    const all = await request(this.db.transaction('matches').objectStore('matches').getAll());
    const touched = (m) => m.touched ?? m.started;
    return all.sort((a, b) => touched(b) - touched(a));
  }

  lines(id) {
    const range = IDBKeyRange.bound([id, 0], [id, Infinity]);
    return request(this.db.transaction('lines').objectStore('lines').getAll(range));
  }

  remove(id) {
    return this.write(['matches', 'lines'], (t) => {
      t.objectStore('matches').delete(id);
      t.objectStore('lines').delete(IDBKeyRange.bound([id, 0], [id, Infinity]));
    });
  }
}
