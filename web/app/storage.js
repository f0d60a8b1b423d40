// The browser's storage as the page uses it: a read that finds nothing, a storage that is full,
// blocked or missing, all read as "nothing remembered", and a write that fails is dropped.

function store() {
  try {
    return self.localStorage || null;
  } catch (blocked) {
    return null;
  }
}

export function read(key) {
  try {
    const s = store();
    return s ? s.getItem(key) : null;
  } catch (blocked) {
    return null;
  }
}

export function write(key, value) {
  try {
    const s = store();
    if (s) s.setItem(key, value);
  } catch (fullOrBlocked) {
    // Remembering is a convenience: the page goes on without it.
  }
}
