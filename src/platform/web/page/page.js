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
      fullscreen.hidden = Boolean(document.fullscreenElement) || Boolean(installed && installed.matches);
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

  // Offline play: the service worker keeps every file of the page. It needs
  // a secure page (https, or localhost).
  if ('serviceWorker' in navigator && window.isSecureContext) {
    window.addEventListener('load', () => {
      navigator.serviceWorker.register('sw.js').catch((error) => console.warn('Gapwing: no offline copy:', error));
    });
  }
})();
