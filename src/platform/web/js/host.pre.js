// The browser side of the web host: Web Audio voices, microphone capture,
// canvas text, the persistent folder in IndexedDB and what the page shows.
// The C++ host reaches these through one-line EM_JS calls; the page and the
// browser test read `window.gapwing`.

Module.webHost = (() => {
  const page = window.gapwing = window.gapwing || {};
  // Hands `use` the text as a C string of the program's memory, freed after.
  function withText(text, use) {
    const length = lengthBytesUTF8(text) + 1;
    const pointer = Module._malloc(length);
    stringToUTF8(text, pointer, length);
    try {
      return use(pointer);
    } finally {
      Module._free(pointer);
    }
  }
  Object.assign(page, {
    ready: false, frames: 0, scene: '', firstFrameMs: null, stepMs: [], drawMs: [], syncs: 0, pictures: [],
    shared: [], vibrations: [], screenAwake: false, loads: [],
    refreshes: { drawn: 0, shownFrames: [], drawMs: [] },
  });
  const kFrameHistory = 240;
  const kLoadHistory = 1000;
  // The game's debug log is kept, not printed: window.gapwing.log() gives
  // it, and ?debug=1 prints it to the console as well.
  const kLogLines = 5000;
  const logLines = [];
  const printLog = new URLSearchParams(location.search).get('debug') === '1';
  page.log = () => logLines.map((entry) => entry.line);
  // Each line with the frame it was written in, as the simulator's summary has them.
  page.logEntries = () => logLines.slice();

  // --- audio: one gain node per voice; sound starts on the first gesture ---
  const audio = {
    context: null,
    clips: new Map(),   // name -> AudioBuffer
    voices: new Map(),  // id -> { gain, source, loop, endsAt }
    unlocked: false,
    hidden: false,

    open() {
      const AudioContextClass = window.AudioContext || window.webkitAudioContext;
      if (!AudioContextClass) return false;
      try {
        this.context = new AudioContextClass();
      } catch (error) {
        return false;
      }
      const unlock = () => this.unlock();
      for (const type of ['touchend', 'mouseup', 'keydown']) {
        window.addEventListener(type, unlock, { capture: true, passive: true });
      }
      return true;
    },
    unlock() {
      this.unlocked = true;
      if (this.context && !this.hidden && this.context.state !== 'running') this.context.resume();
    },
    running() { return this.context !== null && this.context.state === 'running'; },
    setHidden(hidden) {
      this.hidden = hidden;
      if (!this.context || !this.unlocked) return;
      if (hidden) this.context.suspend(); else this.context.resume();
    },
    defineClip(name, samples, sampleRate) {
      if (!this.context || samples.length === 0) return;
      const buffer = this.context.createBuffer(1, samples.length, sampleRate);
      buffer.copyToChannel(samples, 0);
      this.clips.set(name, buffer);
    },
    createVoice(id) {
      if (!this.context) return;
      const gain = this.context.createGain();
      gain.connect(this.context.destination);
      this.voices.set(id, { gain, source: null, loop: false, endsAt: 0 });
    },
    releaseVoice(id) {
      this.stop(id);
      const voice = this.voices.get(id);
      if (voice) voice.gain.disconnect();
      this.voices.delete(id);
    },
    play(id, name, volume, loop) {
      this.stop(id);
      const voice = this.voices.get(id);
      const buffer = this.clips.get(name);
      if (!voice || !buffer) return;
      // Before the first touch the context is held: one-shot sounds would
      // all burst out at once when it starts, so only loops wait for it.
      if (!loop && !this.running()) return;
      const source = this.context.createBufferSource();
      source.buffer = buffer;
      source.loop = loop;
      source.connect(voice.gain);
      voice.gain.gain.value = volume;
      source.start();
      voice.source = source;
      voice.loop = loop;
      voice.endsAt = this.context.currentTime + buffer.duration;
    },
    stop(id) {
      const voice = this.voices.get(id);
      if (!voice || !voice.source) return;
      try { voice.source.stop(); } catch (error) { /* never started */ }
      voice.source.disconnect();
      voice.source = null;
    },
    isPlaying(id) {
      const voice = this.voices.get(id);
      if (!voice || !voice.source) return false;
      return voice.loop || this.context.currentTime < voice.endsAt;
    },
  };

  // --- microphone: getUserMedia into a script processor that hands each
  // block of samples to the host ---
  const microphone = {
    capture: null,
    owner: 0,
    buffer: 0,
    bufferSamples: 0,

    start(owner, sampleRate) {
      if (this.capture) return;
      this.owner = owner;
      const devices = navigator.mediaDevices;
      if (!devices || !devices.getUserMedia) {
        this.failed('this page has no microphone access here (it needs https or localhost)');
        return;
      }
      const capture = { stopped: false, stream: null, context: null };
      this.capture = capture;
      const constraints = { audio: { echoCancellation: false, noiseSuppression: false, autoGainControl: false } };
      devices.getUserMedia(constraints).then((stream) => {
        if (capture.stopped) {
          stream.getTracks().forEach((track) => track.stop());
          return;
        }
        capture.stream = stream;
        capture.context = new (window.AudioContext || window.webkitAudioContext)({ sampleRate });
        const source = capture.context.createMediaStreamSource(stream);
        const processor = capture.context.createScriptProcessor(2048, 1, 1);
        processor.onaudioprocess = (event) => this.deliver(event.inputBuffer.getChannelData(0));
        source.connect(processor);
        processor.connect(capture.context.destination);  // a processor only runs when connected
      }).catch((error) => {
        if (!capture.stopped) this.failed(error && error.name === 'NotAllowedError' ? 'refused' : String(error && error.message || error));
      });
    },
    stop() {
      const capture = this.capture;
      this.capture = null;
      this.owner = 0;
      if (!capture) return;
      capture.stopped = true;
      if (capture.stream) capture.stream.getTracks().forEach((track) => track.stop());
      if (capture.context) capture.context.close();
    },
    deliver(samples) {
      if (!this.owner) return;
      if (this.bufferSamples < samples.length) {
        if (this.buffer) Module._free(this.buffer);
        this.buffer = Module._malloc(samples.length * 4);
        this.bufferSamples = samples.length;
      }
      HEAPF32.set(samples, this.buffer >> 2);
      Module._web_microphone_samples(this.owner, this.buffer, samples.length);
    },
    failed(reason) {
      this.capture = null;
      const length = lengthBytesUTF8(reason) + 1;
      const text = Module._malloc(length);
      stringToUTF8(reason, text, length);
      Module._web_microphone_failed(this.owner, text);
      Module._free(text);
    },
  };

  // --- text: labels drawn white on a 2D canvas, read back as RGBA ---
  const text = {
    canvas: null,
    context: null,
    pixels: null,

    render(label, pixelSize, bold, align) {
      if (!this.canvas) {
        this.canvas = document.createElement('canvas');
        this.context = this.canvas.getContext('2d', { willReadFrequently: true });
      }
      const font = `${bold ? 'bold ' : ''}${pixelSize}px "DejaVu Sans", Verdana, "Noto Sans", Roboto, sans-serif`;
      const lines = label.split('\n');
      this.context.font = font;
      const metrics = this.context.measureText('Hg');
      const ascent = Math.ceil(metrics.fontBoundingBoxAscent || pixelSize * 0.93);
      const descent = Math.ceil(metrics.fontBoundingBoxDescent || pixelSize * 0.24);
      const lineHeight = ascent + descent;
      const widths = lines.map((line) => Math.ceil(this.context.measureText(line).width));
      const width = Math.max(1, ...widths);
      const height = Math.max(1, lineHeight * lines.length);
      this.canvas.width = width;  // also clears and resets the context
      this.canvas.height = height;
      this.context.font = font;
      this.context.fillStyle = '#fff';
      this.context.textBaseline = 'alphabetic';
      lines.forEach((line, index) => {
        const x = align === 0 ? 0 : align === 2 ? width - widths[index] : (width - widths[index]) / 2;
        this.context.fillText(line, x, index * lineHeight + ascent);
      });
      this.pixels = this.context.getImageData(0, 0, width, height).data;
      return [width, height];
    },
    copy(target) {
      HEAPU8.set(this.pixels, target);
      this.pixels = null;
    },
  };

  // --- storage: the persistent folder lives in IndexedDB; it is read before
  // main() and written back after each save. A record there may be damaged
  // or planted (an extension, a synced profile, a half-written record), so
  // each is checked before it is restored: only paths under the folder, no
  // "." or ".." steps, a date, a folder or a file of bytes within a bound, and
  // no file where other records need a folder. A bad record is skipped with
  // one line and left alone; it never stops saving or removes a good one. ---
  const kLargestRecord = 64 * 1024 * 1024;
  const records = {
    skipped: [],
    keys: new Set(),  // the paths of the records that passed the key checks
    bad: new Set(),   // the paths of the records skipped, kept out of every later sync

    skip(key, reason) {
      if (this.bad.has(key)) return;
      this.bad.add(key);
      const line = `Gapwing: skipped the stored record ${JSON.stringify(String(key)).slice(0, 200)}: ${reason}`;
      this.skipped.push(line);
      page.storageSkipped = this.skipped;
      console.warn(line);
    },
    // Why the key cannot be restored, or '' when it can.
    keyProblem(folder, key) {
      if (typeof key !== 'string') return 'its key is not a path';
      if (!key.startsWith(folder + '/')) return 'it lies outside ' + folder;
      const steps = key.slice(folder.length + 1).split('/');
      if (steps.some((step) => step === '' || step === '.' || step === '..')) return 'its path has an empty, "." or ".." step';
      return '';
    },
    // The record's date, or null when it has none that can be read.
    dateOf(timestamp) {
      if (timestamp instanceof Date && Number.isFinite(timestamp.getTime())) return timestamp;
      return null;
    },
    // Why the record itself cannot be restored, or ''.
    entryProblem(path, entry) {
      if (!entry || typeof entry !== 'object') return 'it is not a record';
      if (!this.dateOf(entry.timestamp)) return 'its date is not a date';
      if (typeof entry.mode !== 'number') return 'it has no file type';
      if (FS.isDir(entry.mode)) return '';
      if (!FS.isFile(entry.mode)) return 'it is neither a file nor a folder';
      if (!ArrayBuffer.isView(entry.contents)) return `its contents are not bytes (${Object.prototype.toString.call(entry.contents)})`;
      if (entry.contents.byteLength > kLargestRecord) return `it is larger than ${kLargestRecord} bytes`;
      for (const key of this.keys) {
        if (key.startsWith(path + '/')) return 'it is a file where other records need a folder';
      }
      return '';
    },
    // The stored set as IndexedDB has it, without the records that fail the
    // key checks (never restored, never written over, never removed).
    filterRemoteSet(folder, remote) {
      const entries = {};
      this.keys = new Set();
      for (const key of Object.keys(remote.entries)) {
        if (this.bad.has(key)) continue;
        const problem = this.keyProblem(folder, key);
        const date = this.dateOf(remote.entries[key].timestamp);
        if (problem || !date) {
          this.skip(key, problem || 'its date is not a date');
          continue;
        }
        entries[key] = { timestamp: date };
        this.keys.add(key);
      }
      return Object.assign({}, remote, { entries });
    },
    guard(folder) {
      const getRemoteSet = IDBFS.getRemoteSet;
      IDBFS.getRemoteSet = (mount, callback) => getRemoteSet(mount, (error, remote) => {
        if (error || mount.mountpoint !== folder) return callback(error, remote);
        let filtered;
        try {
          filtered = this.filterRemoteSet(folder, remote);
        } catch (thrown) {
          return callback(thrown);
        }
        callback(null, filtered);
      });
      const loadRemoteEntry = IDBFS.loadRemoteEntry;
      IDBFS.loadRemoteEntry = (store, path, callback) => loadRemoteEntry(store, path, (error, entry) => {
        if (error) return callback(error);
        const problem = this.entryProblem(path, entry);
        if (problem) {
          this.skip(path, problem);
          return callback(null, null);
        }
        callback(null, entry);
      });
      // A write-back is one transaction: a record that cannot be written
      // (the storage is full) undoes the whole of it, so that nothing
      // already stored is removed or half replaced, and a transaction that
      // aborts by itself still reports.
      for (const name of ['storeRemoteEntry', 'removeRemoteEntry']) {
        const write = IDBFS[name];
        IDBFS[name] = (store, ...rest) => {
          const callback = rest.pop();
          write(store, ...rest, (error) => {
            if (error) {
              try { store.transaction.abort(); } catch (ignored) { /* already over */ }
            }
            callback(error);
          });
        };
      }
      const reconcile = IDBFS.reconcile;
      IDBFS.reconcile = (src, dst, callback) => {
        let told = false;
        const once = (error) => {
          if (told) return;
          told = true;
          callback(error);
        };
        const db = src.type === 'remote' ? src.db : dst.db;
        const open = db.transaction;
        db.transaction = (...args) => {
          const transaction = open.apply(db, args);
          transaction.addEventListener('abort', () => once(transaction.error || new Error('the write was undone')));
          return transaction;
        };
        try {
          reconcile(src, dst, once);
        } finally {
          delete db.transaction;
        }
      };
      const storeLocalEntry = IDBFS.storeLocalEntry;
      IDBFS.storeLocalEntry = (path, entry, callback) => (entry === null ? callback(null) : storeLocalEntry(path, entry, callback));
    },
  };

  const storage = {
    folder: '/persistent',
    syncing: false,
    again: false,
    waiting: [],     // called once the folder as it is now is written back
    failing: false,  // the last write-back failed (the player was told once)

    mount() {
      FS.mkdir(this.folder);
      records.guard(this.folder);
      FS.mount(IDBFS, {}, this.folder);
      addRunDependency('gapwing-storage');
      FS.syncfs(true, (error) => {
        if (error) console.warn('Gapwing: the saved settings could not be read, starting afresh:', error);
        page.storageLoaded = !error;
        removeRunDependency('gapwing-storage');
      });
    },
    // `done(error)`, when given, is called once what is in the folder now
    // has been written back (or could not be).
    persist(done) {
      if (done) this.waiting.push(done);
      if (this.syncing) {
        this.again = true;
        return;
      }
      this.syncing = true;
      page.saved = false;
      const finished = (error) => {
        this.syncing = false;
        this.tell(error);
        if (this.again) {
          this.again = false;
          this.persist();
        } else {
          page.saved = !error;
          page.syncs += 1;
          const waiting = this.waiting.splice(0);
          waiting.forEach((callback) => callback(error || null));
        }
      };
      // A throw inside the sync must not leave it marked as running: every
      // later save would wait for it forever.
      try {
        FS.syncfs(false, finished);
      } catch (error) {
        finished(error);
      }
    },
    // A write-back that fails changes nothing already stored (see the
    // guard); the player hears of it once, not at every save.
    tell(error) {
      if (!error) {
        this.failing = false;
        return;
      }
      if (this.failing) return;
      this.failing = true;
      const full = error && (error.name === 'QuotaExceededError' || /quota/i.test(String(error.message || error)));
      const line = full ? "The browser's storage is full: new runs and settings are not kept"
        : "The browser's storage could not be written: new runs and settings are not kept";
      page.storageProblem = line;
      console.warn(`Gapwing: ${line}:`, error);
      if (queries.host) withText(line, (text) => Module._web_storage_problem(queries.host, text));
    },
  };

  // --- the gallery: a picture filed by the game goes to the system's share
  // sheet where the browser offers one for files, else it is offered as a
  // download, which a phone's browser keeps with its other saved files ---
  const gallery = {
    offer(file, name) {
      page.pictures.push(file);
      const blob = new Blob([FS.readFile(file)], { type: 'image/png' });
      const picture = typeof File === 'function' ? new File([blob], name, { type: 'image/png' }) : null;
      const sheet = { files: [picture], title: 'Gapwing' };
      if (picture && navigator.share && navigator.canShare && navigator.canShare(sheet)) {
        navigator.share(sheet).then(() => page.shared.push({ name, how: 'share' })).catch((error) => {
          // The player closing the sheet is an answer; anything else falls back.
          if (error && error.name === 'AbortError') page.shared.push({ name, how: 'share' });
          else this.download(blob, name);
        });
        return;
      }
      this.download(blob, name);
    },
    download(blob, name) {
      page.shared.push({ name, how: 'download' });
      const link = document.createElement('a');
      link.href = URL.createObjectURL(blob);
      link.download = name;
      link.hidden = true;
      document.body.append(link);
      link.click();
      link.remove();
      setTimeout(() => URL.revokeObjectURL(link.href), 60000);
    },
  };

  // --- what a phone does besides the screen and the sound: a buzz on a hit
  // and the screen kept awake during a stage ---
  const device = {
    lock: null,
    wanted: false,

    vibrate(milliseconds) {
      if (typeof navigator.vibrate !== 'function') return;
      page.vibrations.push(milliseconds);
      try { navigator.vibrate(milliseconds); } catch (error) { /* refused: no buzz */ }
    },
    keepAwake(wanted) {
      this.wanted = wanted;
      page.screenAwake = wanted;
      if (!wanted) {
        const held = this.lock;
        this.lock = null;
        if (held) held.release().catch(() => {});
        return;
      }
      if (this.lock || !navigator.wakeLock || document.hidden) return;
      navigator.wakeLock.request('screen').then((lock) => {
        if (!this.wanted || this.lock) {
          lock.release().catch(() => {});
          return;
        }
        this.lock = lock;
        // The browser lets go by itself when the page is hidden.
        lock.addEventListener('release', () => { if (this.lock === lock) this.lock = null; });
      }).catch(() => { /* refused (low battery, no permission): the screen may dim */ });
    },
  };
  document.addEventListener('visibilitychange', () => {
    if (!document.hidden && device.wanted) device.keepAwake(true);
  });

  // --- what the page shows and the tests read ---
  const frames = {
    firstFrame() {
      page.firstFrameMs = performance.now();
      page.ready = true;
      window.dispatchEvent(new Event('gapwing-first-frame'));
    },
    frame(scene, stepMs, drawMs) {
      page.frames += 1;
      page.scene = scene;
      page.stepMs.push(stepMs);
      page.drawMs.push(drawMs);
      if (page.stepMs.length > kFrameHistory) page.stepMs.shift();
      if (page.drawMs.length > kFrameHistory) page.drawMs.shift();
    },
    // Every refresh draws: the moment it shows (in steps) and its drawing time.
    picture(shownFrame, drawMs) {
      const refreshes = page.refreshes;
      refreshes.drawn += 1;
      refreshes.shownFrames.push(shownFrame);
      refreshes.drawMs.push(drawMs);
      if (refreshes.shownFrames.length > kFrameHistory) refreshes.shownFrames.shift();
      if (refreshes.drawMs.length > kFrameHistory) refreshes.drawMs.shift();
    },
    quit() {
      window.dispatchEvent(new Event('gapwing-quit'));
    },
    // The frame each scene was loaded in, as the simulator's summary lists them.
    sceneLoaded(frame, scene) {
      page.loads.push({ frame, scene });
      if (page.loads.length > kLoadHistory) page.loads.shift();
      window.dispatchEvent(new CustomEvent('gapwing-scene', { detail: scene }));
    },
    log(frame, line) {
      logLines.push({ frame, line });
      if (logLines.length > kLogLines) logLines.shift();
      if (printLog) console.log(line);
    },
  };

  // --- what the page may ask the running game (see PageQueries.cpp) ---
  const queries = {
    host: 0,
    listed: [],
    ask(functionName, name, count) {
      if (!this.host) return null;
      const length = lengthBytesUTF8(name) + 1;
      const text = Module._malloc(length);
      const out = Module._malloc(4 * count);
      stringToUTF8(name, text, length);
      const found = Module[functionName](this.host, text, out);
      const values = found ? Array.from(HEAPF32.subarray(out >> 2, (out >> 2) + count)) : null;
      Module._free(text);
      Module._free(out);
      return values;
    },
  };
  page.buttonCenter = (name) => queries.ask('_web_button_center', name, 2);
  page.objectPosition = (name) => queries.ask('_web_object_position', name, 3);
  page.objectOnPage = (name) => queries.ask('_web_object_on_page', name, 2);
  page.houseAdPanel = (role) => queries.ask('_web_house_ad_panel', role, 2);
  page.houseAdRect = (role) => queries.ask('_web_house_ad_rect', role, 4);
  page.watchEntryPanel = (index) => queries.ask('_web_watch_entry_panel', String(index || 0), 2);
  page.textRects = () => {
    if (!queries.host) return [];
    queries.listed = [];
    Module._web_list_texts(queries.host);
    return queries.listed;
  };

  // --- replays: every run is kept in replays/ of the persistent folder
  // (ReplayShelf); the page lists them, offers them as downloads, opens a
  // file the player picks, and watches one by opening the page again with
  // ?replay=NAME, where a copy of the settings plays it ---
  const replays = {
    folder: '/persistent/replays',
    opened: '/tmp/opened.replay',
    account: '',

    // Kept replays' names, newest first: last, each stage's best, the runs.
    names() {
      let files = [];
      try {
        files = FS.readdir(this.folder).filter((file) => /^[A-Za-z0-9_-]+\.replay$/.test(file));
      } catch (error) {
        return [];
      }
      const names = files.map((file) => file.slice(0, -'.replay'.length)).filter((name) => name !== 'opened');
      const rank = (name) => (name === 'last' ? [0, 0] : name.startsWith('best-') ? [1, 0]
        : /^run-\d+$/.test(name) ? [2, -Number(name.slice(4))] : [3, 0]);
      return names.sort((a, b) => {
        const [ra, rb] = [rank(a), rank(b)];
        return ra[0] - rb[0] || ra[1] - rb[1] || a.localeCompare(b);
      });
    },
    text(name) {
      if (!/^[A-Za-z0-9_-]+$/.test(String(name))) return null;
      try {
        return FS.readFile(`${this.folder}/${name}.replay`, { encoding: 'utf8' });
      } catch (error) {
        return null;
      }
    },
    // The run so far onto the shelf, and the folder into the browser's storage.
    keep(done) {
      if (page.watching) {
        if (done) done(null);  // a replay being watched writes nothing
        return;
      }
      if (queries.host) Module._web_replays_keep(queries.host);
      storage.persist(done || (() => {}));
    },
    download(name) {
      this.keep();
      const text = this.text(name);
      if (text === null) return false;
      gallery.download(new Blob([text], { type: 'text/plain' }), `gapwing-${name}.replay`);
      return true;
    },
    // Watches a kept replay: the page opens again with it, once the run so
    // far is stored.
    watch(name) {
      this.keep(() => {
        const address = new URL(location.href);
        address.searchParams.set('replay', name);
        location.assign(address.href);
      });
    },
    // Back to the game: the page opens again without the replay.
    leave() {
      const address = new URL(location.href);
      address.searchParams.delete('replay');
      location.replace(address.href);
    },
    // A file the player picked: read as strictly as any replay; a bad one is
    // one line on the page and nothing is kept. Resolves to that line, or
    // '' when the replay plays.
    open(file) {
      page.replayProblem = '';
      // One byte past the reader's bound is enough for it to refuse the file.
      return file.slice(0, Module._web_replay_max_bytes() + 1).arrayBuffer().then((bytes) => {
        FS.writeFile(this.opened, new Uint8Array(bytes));
        if (!withText(this.opened, (path) => Module._web_replay_check(path))) {
          FS.unlink(this.opened);
          return page.replayProblem;
        }
        FS.mkdirTree(this.folder);
        FS.writeFile(`${this.folder}/opened.replay`, FS.readFile(this.opened));
        FS.unlink(this.opened);
        this.watch('opened');
        return '';
      }).catch((error) => this.problem(`the file could not be read: ${error && error.message || error}`));
    },
    problem(line) {
      page.replayProblem = line;
      window.dispatchEvent(new CustomEvent('gapwing-replay-problem', { detail: line }));
      return line;
    },
    // What a replay being watched shows; the page's bar follows it.
    showState(paused, fast, frame, frames) {
      const last = page.playback;
      if (last && last.paused === paused && last.fast === fast && last.frame === frame) return;
      page.playback = { paused, fast, frame, frames, over: frame >= frames };
      window.dispatchEvent(new CustomEvent('gapwing-playback', { detail: page.playback }));
    },
    control(code) {
      if (queries.host) Module._web_playback_control(queries.host, code);
    },
  };
  page.watching = new URLSearchParams(location.search).has('replay');
  page.replays = {
    names: () => replays.names(),
    text: (name) => replays.text(name),
    keep: (done) => replays.keep(done),
    download: (name) => replays.download(name),
    watch: (name) => replays.watch(name),
    open: (file) => replays.open(file),
    leave: () => replays.leave(),
    pause: () => replays.control(0),
    speed: (steps) => replays.control(steps === 4 ? 4 : 1),
  };
  // The run as the simulator's summary tells it (frames, scene, quit, seed,
  // loads, log, settings, ads), for the test that plays it again there.
  page.runAccount = () => {
    if (!queries.host) return null;
    Module._web_run_account(queries.host);
    const account = JSON.parse(replays.account);
    return Object.assign(account, { loads: page.loads.slice(), log: page.logEntries() });
  };

  Module.preRun = [].concat(Module.preRun || [], () => storage.mount());
  return { audio, microphone, text, storage, gallery, device, frames, queries, replays };
})();
