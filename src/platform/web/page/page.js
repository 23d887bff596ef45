// The page around the game: the loading indicator, full screen on request,
// what the page says when the game quits or cannot start, and the service
// worker that keeps the game playable offline.
'use strict';

(() => {
  const loading = document.getElementById('loading');
  const progress = document.getElementById('progress');
  const status = document.getElementById('status');
  const notice = document.getElementById('notice');
  const fullscreen = document.getElementById('fullscreen');
  // The replay being watched (?replay=NAME), if any.
  const watching = new URLSearchParams(location.search).get('replay');

  function showNotice(text, buttonText, action) {
    notice.textContent = '';
    const message = document.createElement('div');
    message.textContent = text;
    notice.append(message);
    if (buttonText) {
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = buttonText;
      button.addEventListener('click', action);
      notice.append(button);
    }
    notice.hidden = false;
    loading.hidden = true;
  }

  window.Module = {
    canvas: document.getElementById('canvas'),
    print: (text) => console.log(text),
    printErr: (text) => console.error(text),
    // The loader says "Downloading data... (done/total)" while it fetches.
    setStatus(text) {
      const counts = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || '');
      if (counts) progress.style.width = `${Math.round((100 * Number(counts[1])) / Number(counts[2]))}%`;
      if (text) status.textContent = text.replace(/\s*\(.*\)$/, '…');
    },
    monitorRunDependencies(left) {
      if (left === 0) status.textContent = 'Starting…';
    },
    onAbort(reason) {
      showNotice(`Gapwing stopped: ${reason}`, 'Reload', () => location.reload());
    },
  };

  window.addEventListener('gapwing-first-frame', () => {
    progress.style.width = '100%';
    loading.classList.add('done');
    setTimeout(() => { loading.hidden = true; }, 400);
  });
  window.addEventListener('gapwing-quit', () => {
    showNotice('Thanks for playing Gapwing.', 'Play again', () => location.reload());
  });
  window.addEventListener('gapwing-failed', (event) => {
    showNotice(`Gapwing cannot run in this browser: ${event.detail}.`);
  });
  window.addEventListener('gapwing-replay-failed', (event) => {
    showNotice(`This replay cannot be played: ${event.detail}.`, 'Back to the game', () => {
      const address = new URL(location.href);
      address.searchParams.delete('replay');
      location.replace(address.href);
    });
  });

  // Full screen needs a tap of its own; phones then hold the portrait view.
  // The button sits in the bottom left corner, and the game keeps its field
  // (and the banner at the top) clear of that corner while it shows.
  const root = document.documentElement;
  const page = window.gapwing = window.gapwing || {};
  const kCornerControl = 52;  // the button and its margin, CSS pixels
  page.cornerControl = 0;
  if (root.requestFullscreen) {
    // Started from the home screen the page is full screen already.
    const installed = window.matchMedia && window.matchMedia('(display-mode: fullscreen), (display-mode: standalone)');
    const update = () => {
      // While a replay plays, its bar takes the bottom of the page.
      fullscreen.hidden = Boolean(document.fullscreenElement) || Boolean(installed && installed.matches) || Boolean(watching);
      page.cornerControl = fullscreen.hidden ? 0 : kCornerControl;
    };
    fullscreen.addEventListener('click', () => {
      root.requestFullscreen({ navigationUI: 'hide' })
        .then(() => screen.orientation && screen.orientation.lock && screen.orientation.lock('portrait'))
        .catch(() => {});
      Module.canvas.focus();
    });
    document.addEventListener('fullscreenchange', update);
    update();
  }

  // Replays: on the title a small button lists the kept runs (each to
  // watch or to download) and opens a replay file; while one is watched a
  // bar holds pause, the speed, the download and the way back.
  const replaysButton = document.getElementById('replays');
  const panel = document.getElementById('replay-panel');
  const list = document.getElementById('replay-list');
  const problem = document.getElementById('replay-problem');
  const picker = document.getElementById('replay-file');
  const bar = document.getElementById('playback');
  const barState = document.getElementById('playback-state');
  const kReplaysScene = 'Intro';

  function replayTitle(name) {
    if (name === 'last') return 'Last run';
    if (name.startsWith('best-')) return `Best run, ${name.slice(5)}`;
    if (/^run-\d+$/.test(name)) return `Run ${name.slice(4)}`;
    if (name === 'opened') return 'Opened file';
    return name;
  }
  function button(text, action) {
    const element = document.createElement('button');
    element.type = 'button';
    element.textContent = text;
    element.addEventListener('click', action);
    return element;
  }
  function fillPanel() {
    list.textContent = '';
    problem.textContent = '';
    const names = page.replays.names();
    if (names.length === 0) {
      const empty = document.createElement('li');
      empty.textContent = 'No runs kept yet.';
      list.append(empty);
    }
    for (const name of names) {
      const item = document.createElement('li');
      const title = document.createElement('span');
      title.textContent = replayTitle(name);
      item.append(title, button('Watch', () => page.replays.watch(name)),
        button('Save', () => page.replays.download(name)));
      item.dataset.replay = name;
      list.append(item);
    }
  }
  if (!watching) {
    window.addEventListener('gapwing-scene', (event) => {
      replaysButton.hidden = event.detail !== kReplaysScene;
      if (replaysButton.hidden) panel.hidden = true;
    });
    replaysButton.addEventListener('click', () => {
      if (panel.hidden) {
        page.replays.keep();
        fillPanel();
      }
      panel.hidden = !panel.hidden;
    });
    document.getElementById('replay-close').addEventListener('click', () => { panel.hidden = true; });
    picker.addEventListener('change', () => {
      const file = picker.files && picker.files[0];
      picker.value = '';
      if (!file) return;
      page.replays.open(file).then((line) => { problem.textContent = line ? `This file cannot be played: ${line}` : ''; });
    });
  } else {
    bar.hidden = false;
    const pauseButton = bar.querySelector('[data-control="pause"]');
    const speeds = { 1: bar.querySelector('[data-control="1"]'), 4: bar.querySelector('[data-control="4"]') };
    const actions = {
      pause: () => page.replays.pause(),
      1: () => page.replays.speed(1),
      4: () => page.replays.speed(4),
      download: () => page.replays.download(watching),
      back: () => page.replays.leave(),
    };
    bar.addEventListener('click', (event) => {
      const control = event.target.closest('[data-control]');
      if (control) actions[control.dataset.control]();
      Module.canvas.focus();  // the keys stay the playback's
    });
    window.addEventListener('gapwing-playback', (event) => {
      const state = event.detail;
      const seconds = (frames) => Math.floor(frames / 40);
      const clock = (frames) => `${Math.floor(seconds(frames) / 60)}:${String(seconds(frames) % 60).padStart(2, '0')}`;
      barState.textContent = state.over ? `Over ${clock(state.frames)}` : `${clock(state.frame)} / ${clock(state.frames)}`;
      pauseButton.textContent = state.paused ? 'Play' : 'Pause';
      speeds[1].setAttribute('aria-pressed', String(!state.fast));
      speeds[4].setAttribute('aria-pressed', String(state.fast));
    });
  }

  // Offline play: the service worker keeps every file of the page. It needs
  // a secure page (https, or localhost).
  if ('serviceWorker' in navigator && window.isSecureContext) {
    window.addEventListener('load', () => {
      navigator.serviceWorker.register('sw.js').catch((error) => console.warn('Gapwing: no offline copy:', error));
    });
  }
})();
