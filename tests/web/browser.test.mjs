// The web page in Debian's chromium, at a phone's size with touch: it loads,
// the title's house advertisement takes taps until it is closed, taps walk
// from the title into a stage, a held touch moves the craft, the
// stage is drawn, the share button files a picture (to the share sheet where
// there is one), the settings survive a reload (and a damaged store is set
// aside), the page installs as an app and plays offline, no banner or page
// button covers the game's text at any phone size, a stage keeps the screen
// awake and buzzes, the back gesture belongs to the advertisement on screen,
// and nothing is written to the console as an error.
//
//   GAPWING_PAGE=build-web/page node --test tests/web/

import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, mkdirSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { PNG } from './png.mjs';
import { overlaps, tap, touch, waitForScene, waitFrames } from './gamePage.mjs';
import { launchBrowser, launchPhoneProfile, phonePage, servePage, waitForGame } from './pageServer.mjs';

const root = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
const pageDir = process.env.GAPWING_PAGE ?? join(root, 'build-web', 'page');
const shots = process.env.GAPWING_SHOTS ?? join(root, 'build-web', 'screenshots');

let server;
let browser;

before(async () => {
  assert.ok(existsSync(join(pageDir, 'index.html')), `no page in ${pageDir}: run make web`);
  mkdirSync(shots, { recursive: true });
  server = await servePage(pageDir);
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  await server?.close();
});

function distinctColours(png) {
  const colours = new Set();
  for (let at = 0; at < png.data.length; at += 4 * 97) {
    colours.add((png.data[at] << 16) | (png.data[at + 1] << 8) | png.data[at + 2]);
  }
  return colours.size;
}

async function tapHouseAd(page, role) {
  const center = await page.evaluate((name) => window.gapwing.houseAdPanel(name), role);
  assert.ok(center, `no house advertisement ${role} on screen`);
  await page.touchscreen.tap(center[0], center[1]);
}

test('the title loads with its advertisement, and taps on play and stage 1 walk into the stage, which is drawn', async () => {
  const { context, page, problems } = await phonePage(browser);
  await page.goto(server.url);
  await waitForGame(page);
  await waitForScene(page, 'Intro');
  // The title's interstitial arrives and takes every tap until it is closed.
  await page.waitForFunction(() => window.gapwing.houseAdPanel('close') !== null, null, { timeout: 20000 });
  await tap(page, 'BUTTON_PLAY');
  await tapHouseAd(page, 'close');  // not yet: it counts down three seconds
  await waitFrames(page, 10);
  assert.equal(await page.evaluate(() => window.gapwing.scene), 'Intro', 'the game under the advertisement got a tap');
  assert.ok(await page.evaluate(() => window.gapwing.houseAdPanel('close')), 'closed before its countdown');
  await waitFrames(page, 3 * 40);
  await page.screenshot({ path: join(shots, 'title-advertisement.png'), timeout: 120000 });
  await tapHouseAd(page, 'close');
  await waitFrames(page, 2);
  assert.equal(await page.evaluate(() => window.gapwing.houseAdPanel('close')), null, 'the close button should close it');
  await page.screenshot({ path: join(shots, 'title.png'), timeout: 120000 });

  await tap(page, 'BUTTON_PLAY');
  await waitForScene(page, 'Level');
  await page.waitForFunction(() => window.gapwing.houseAdPanel('banner') !== null, null, { timeout: 20000 });
  await page.screenshot({ path: join(shots, 'level.png'), timeout: 120000 });
  await tap(page, 'BUTTON_STAGE_1');
  await waitForScene(page, 'Stage1');
  await waitFrames(page, 40);  // the craft flies in
  const shot = PNG.read(await page.screenshot({ path: join(shots, 'stage1.png'), timeout: 120000 }));
  assert.equal(shot.width, 540);
  assert.ok(distinctColours(shot) > 20, 'the stage screenshot looks blank');
  assert.deepEqual(problems, []);
  await context.close();
});

test('a held touch moves the craft and letting go brings it back', async () => {
  const { context, page, problems } = await phonePage(browser);
  await page.goto(`${server.url}?scene=Stage1&seed=3&ads=off`);
  await waitForGame(page);
  await waitForScene(page, 'Stage1');
  await waitFrames(page, 60);  // the fly-in
  const session = await context.newCDPSession(page);
  // Where the craft is drawn on the page, in CSS pixels. Stage 1 is a
  // sideways stage: holding slides the craft, letting go slides it back.
  const drawnAt = async () => page.evaluate(() => window.gapwing.objectOnPage('Player'));

  const beforeHold = await drawnAt();
  await touch(session, 'touchStart', 270, 700);
  await waitFrames(page, 20);
  const held = await drawnAt();
  await touch(session, 'touchEnd', 270, 700);
  await waitFrames(page, 20);
  const released = await drawnAt();
  const moved = [held[0] - beforeHold[0], held[1] - beforeHold[1]];
  const back = [released[0] - held[0], released[1] - held[1]];
  assert.ok(Math.hypot(...moved) > 20, `held: drawn at ${beforeHold}, then ${held}; the craft should move`);
  assert.ok(moved[0] * back[0] + moved[1] * back[1] < 0, `let go: drawn at ${held}, then ${released}; it should go back`);

  assert.deepEqual(problems, []);
  await context.close();
});

test('settings survive a reload, and a damaged store is set aside with one line', async () => {
  const { context, page, problems } = await phonePage(browser);
  await page.goto(`${server.url}?ads=off`);
  await waitForGame(page);
  await waitFrames(page, 10);
  const stored = () => page.evaluate(() => {
    const file = '/persistent/settings.json';
    return window.Module.FS.analyzePath(file).exists ? JSON.parse(window.Module.FS.readFile(file, { encoding: 'utf8' })) : {};
  });
  const soundBefore = (await stored()).SOUND ?? 0;
  const syncs = await page.evaluate(() => window.gapwing.syncs);
  // The switch is kept with the next save, which starting a stage makes.
  await tap(page, 'BUTTON_SOUND');
  await waitFrames(page, 5);
  await tap(page, 'BUTTON_PLAY');
  await waitForScene(page, 'Level');
  await waitFrames(page, 10);
  await tap(page, 'BUTTON_STAGE_1');
  await waitForScene(page, 'Stage1');
  await page.waitForFunction((count) => window.gapwing.syncs > count, syncs, { timeout: 10000 });
  assert.notEqual((await stored()).SOUND ?? 0, soundBefore, 'the sound switch should be stored');

  await page.reload();
  await waitForGame(page);
  const soundAfter = (await stored()).SOUND ?? 0;
  assert.notEqual(soundAfter, soundBefore, 'the sound switch should have been kept across the reload');

  // A store damaged behind the game's back: kept aside, defaults used.
  const syncsBefore = await page.evaluate(() => {
    window.Module.FS.writeFile('/persistent/settings.json', '{"SOUND": tru');
    window.Module.webHost.storage.persist();
    return window.gapwing.syncs;
  });
  await page.waitForFunction((count) => window.gapwing.syncs > count, syncsBefore, { timeout: 10000 });
  await page.reload();
  await waitForGame(page);
  const log = await page.evaluate(() => window.gapwing.log());
  const lines = log.filter((line) => line.includes('settings.json'));
  assert.equal(lines.length, 1, `log: ${JSON.stringify(log)}`);
  const kept = await page.evaluate(() => window.Module.FS.readdir('/persistent').filter((name) => name.includes('damaged')));
  assert.equal(kept.length, 1, `files: ${kept}`);
  assert.deepEqual(problems, []);
  await context.close();
});

test('the share button files a picture, offered as a download without a share sheet and to the sheet with one', async () => {
  const { context, page, problems } = await phonePage(browser);
  await page.goto(`${server.url}?scene=Share&ads=off`);
  await waitForGame(page);
  await waitForScene(page, 'Share');
  await waitFrames(page, 5);
  // A browser without the Web Share API for files: the download.
  await page.evaluate(() => {
    Object.defineProperty(navigator, 'share', { value: undefined, configurable: true });
    Object.defineProperty(navigator, 'canShare', { value: undefined, configurable: true });
  });
  const download = page.waitForEvent('download', { timeout: 30000 });
  await tap(page, 'BUTTON_SHARE');
  await page.waitForFunction(() => window.gapwing.pictures.length > 0, null, { timeout: 30000 });
  const file = await page.evaluate(() => window.gapwing.pictures[0]);
  assert.match(file, /^\/persistent\/storage\/Pictures\/Gapwing\/screenshot_[^/]*\.png$/);
  const offered = await download;
  assert.equal(offered.suggestedFilename(), file.split('/').pop());
  const picture = PNG.read(Buffer.from(await page.evaluate((path) => Array.from(window.Module.FS.readFile(path)), file)));
  // The play field, whatever room the page's own button takes beside it.
  assert.ok(picture.width > 480 && Math.abs(picture.height - (picture.width * 1280) / 720) <= 2,
    `a ${picture.width}x${picture.height} picture`);
  assert.ok(distinctColours(picture) > 5, 'the filed picture looks blank');
  // The menu comes back once the picture is filed.
  await page.waitForFunction(() => window.gapwing.buttonCenter('BUTTON_SHARE') !== null, null, { timeout: 30000 });

  // A phone's browser with a share sheet that takes files: the sheet, and
  // no download. The clock moves on a second so that the name is new.
  await page.evaluate(() => {
    window.sheet = [];
    Object.defineProperty(navigator, 'canShare', { value: (data) => Boolean(data && data.files && data.files.length), configurable: true });
    Object.defineProperty(navigator, 'share', {
      value: async (data) => { window.sheet.push(...data.files.map((f) => ({ name: f.name, type: f.type, size: f.size }))); },
      configurable: true,
    });
  });
  let downloads = 0;
  page.on('download', () => { downloads += 1; });
  await waitFrames(page, 45);
  await tap(page, 'BUTTON_SHARE');
  await page.waitForFunction(() => window.gapwing.shared.length === 2, null, { timeout: 30000 });
  const [sheet, shared, pictures] = await page.evaluate(() => [window.sheet, window.gapwing.shared, window.gapwing.pictures]);
  assert.deepEqual(shared.map((entry) => entry.how), ['download', 'share']);
  assert.equal(sheet.length, 1);
  assert.equal(sheet[0].name, pictures[1].split('/').pop());
  assert.equal(sheet[0].type, 'image/png');
  assert.ok(sheet[0].size > 1000, `a ${sheet[0].size}-byte picture`);
  assert.equal(downloads, 0, 'the share sheet took it: no download as well');
  assert.deepEqual(problems, []);
  await context.close();
});

test('the page is an installable web app with PNG icons that plays offline under its service worker', async () => {
  const profile = mkdtempSync(join(tmpdir(), 'gapwing-phone-'));
  const { context, page, problems } = await launchPhoneProfile(profile);
  await page.goto(server.url);
  await waitForGame(page);
  const manifest = await page.evaluate(async () => (await fetch('manifest.webmanifest')).json());
  assert.equal(manifest.display, 'fullscreen');
  assert.equal(manifest.orientation, 'portrait');
  const pngs = manifest.icons.filter((icon) => icon.type === 'image/png');
  assert.ok(manifest.icons.some((icon) => icon.type === 'image/svg+xml'), 'the SVG stays beside the PNGs');
  for (const size of [192, 512]) {
    assert.ok(pngs.some((icon) => icon.sizes === `${size}x${size}`), `no ${size} px PNG icon`);
  }
  assert.ok(pngs.some((icon) => icon.purpose.split(' ').includes('maskable')), 'no maskable PNG icon');
  for (const icon of pngs) {
    const bytes = await page.evaluate(async (src) => Array.from(new Uint8Array(await (await fetch(src)).arrayBuffer())), icon.src);
    const png = PNG.read(Buffer.from(bytes));
    assert.equal(`${png.width}x${png.height}`, icon.sizes, icon.src);
    assert.ok(distinctColours(png) > 3, `${icon.src} looks blank`);
  }
  // Chrome's own check of what "Add to Home screen" needs.
  const session = await context.newCDPSession(page);
  const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors, []);

  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.reload();  // now under the worker, which has kept every file
  await waitForGame(page);
  assert.ok(await page.evaluate(() => navigator.serviceWorker.controller !== null), 'the worker does not control the page');
  await context.setOffline(true);
  await page.reload();
  await waitForGame(page);
  await waitFrames(page, 10);
  assert.equal(await page.evaluate(() => window.gapwing.scene), 'Intro');
  assert.deepEqual(problems, []);
  await context.close();
  rmSync(profile, { recursive: true, force: true });
});

const phoneSizes = [[320, 568], [360, 640], [390, 844], [412, 915], [844, 390]];
const shotSizes = ['390x844', '360x640'];

test('on every scene with a banner, at every phone size, the banner and the full-screen button cover no text', async () => {
  const { context, page, problems } = await phonePage(browser, { width: 390, height: 844 });
  const printed = [];
  page.on('console', (message) => printed.push(message.text()));
  await page.goto(`${server.url}?seed=1`);
  await waitForGame(page);
  await page.waitForFunction(() => window.gapwing.houseAdPanel('close') !== null, null, { timeout: 20000 });
  await waitFrames(page, 3 * 40 + 5);
  await tapHouseAd(page, 'close');
  await waitFrames(page, 2);

  const checkScene = async (scene) => {
    await page.waitForFunction(() => window.gapwing.houseAdRect('banner') !== null, null, { timeout: 20000 });
    for (const [width, height] of phoneSizes) {
      await page.setViewportSize({ width, height });
      await waitFrames(page, 3);
      const [banner, texts, button] = await page.evaluate(() => {
        const box = document.getElementById('fullscreen');
        const rect = box.getBoundingClientRect();
        return [window.gapwing.houseAdRect('banner'), window.gapwing.textRects(),
          box.hidden ? null : [rect.x, rect.y, rect.width, rect.height]];
      });
      const at = `${scene} at ${width}x${height}`;
      assert.ok(banner, `${at}: no banner`);
      assert.ok(texts.length > 0, `${at}: no text found`);
      assert.ok(banner[0] >= 0 && banner[1] >= 0 && banner[0] + banner[2] <= width + 0.5, `${at}: banner ${banner} off the screen`);
      const covered = texts.filter((text) => overlaps(text.rect, banner)).map((text) => text.name);
      assert.deepEqual(covered, [], `${at}: under the banner ${banner}`);
      assert.ok(button, `${at}: the full-screen button is hidden`);
      assert.ok(!overlaps(button, banner), `${at}: the full-screen button ${button} overlaps the banner ${banner}`);
      const underButton = texts.filter((text) => overlaps(text.rect, button)).map((text) => text.name);
      assert.deepEqual(underButton, [], `${at}: under the full-screen button ${button}`);
      if (shotSizes.includes(`${width}x${height}`)) {
        await page.screenshot({ path: join(shots, `banner-${scene}-${width}x${height}.png`), timeout: 120000 });
      }
    }
    await page.setViewportSize({ width: 390, height: 844 });
    await waitFrames(page, 3);
  };
  await tap(page, 'BUTTON_PLAY');
  await waitForScene(page, 'Level');
  await checkScene('Level');
  await tap(page, 'BUTTON_CUSTOM');
  await waitForScene(page, 'Custom');
  await checkScene('Custom');
  await tap(page, 'BUTTON_OK');
  await waitForScene(page, 'Stage');
  await checkScene('Stage');
  await waitForScene(page, 'Over');  // the craft, left alone, is lost
  await checkScene('Over');

  // The debug log is kept for whoever asks, and the console stays quiet.
  const log = await page.evaluate(() => window.gapwing.log());
  assert.ok(log.includes('AdLoaded'), `log: ${JSON.stringify(log.slice(0, 20))}`);
  const leaked = printed.filter((line) => log.includes(line));
  assert.deepEqual(leaked, [], 'debug log lines printed to the console');
  assert.deepEqual(problems, []);
  await context.close();
});

test('a stage keeps the screen awake until paused or over, and the phone buzzes on a hit and longer on the loss', async () => {
  const { context, page, problems } = await phonePage(browser);
  // Stand-ins for the phone's wake lock and vibration motor, which record.
  await context.addInitScript(() => {
    window.phone = { locks: 0, released: 0, buzzes: [] };
    Object.defineProperty(navigator, 'vibrate', {
      value: (pattern) => { window.phone.buzzes.push(pattern); return true; }, configurable: true,
    });
    Object.defineProperty(navigator, 'wakeLock', {
      value: {
        request: async (type) => {
          if (type !== 'screen') throw new TypeError(type);
          window.phone.locks += 1;
          const sentinel = new EventTarget();
          sentinel.release = async () => { window.phone.released += 1; sentinel.dispatchEvent(new Event('release')); };
          return sentinel;
        },
      },
      configurable: true,
    });
  });
  // Sound on, and one wall before the enemies: a hit comes early.
  await page.goto(`${server.url}?ads=off`);
  await waitForGame(page);
  const syncs = await page.evaluate(() => {
    window.Module.FS.writeFile('/persistent/settings.json', JSON.stringify({ SOUND: 1, CUSTOM_SPAWN_OBSTACLE: 1 }));
    window.Module.webHost.storage.persist();
    return window.gapwing.syncs;
  });
  await page.waitForFunction((count) => window.gapwing.syncs > count, syncs, { timeout: 10000 });
  assert.deepEqual(await page.evaluate(() => [window.phone.locks, window.gapwing.screenAwake]), [0, false], 'awake on the title');

  await page.goto(`${server.url}?scene=Stage1&seed=1&ads=off`);
  await waitForGame(page);
  await waitForScene(page, 'Stage1');
  await page.waitForFunction(() => window.phone.locks === 1, null, { timeout: 10000 });
  await tap(page, 'BUTTON_PAUSE');
  await page.waitForFunction(() => window.phone.released === 1 && !window.gapwing.screenAwake, null, { timeout: 10000 });
  await tap(page, 'BUTTON_PAUSE');  // play on
  await page.waitForFunction(() => window.phone.locks === 2, null, { timeout: 10000 });

  await waitForScene(page, 'Over');
  const [buzzes, released, awake] = await page.evaluate(() => [window.phone.buzzes, window.phone.released, window.gapwing.screenAwake]);
  assert.equal(released, 2, 'the lock is let go when the stage is over');
  assert.equal(awake, false);
  assert.ok(buzzes.length >= 2, `buzzes: ${buzzes}`);
  const longest = Math.max(...buzzes);
  assert.equal(buzzes.at(-1), longest, `the loss buzzes longest, last: ${buzzes}`);
  assert.ok(buzzes.slice(0, -1).every((buzz) => buzz > 0 && buzz < longest), `a hit buzzes briefly: ${buzzes}`);
  assert.deepEqual(problems, []);
  await context.close();
});

test('the back gesture during each advertisement belongs to it: ignored before it may close, then it closes it', async () => {
  const { context, page, problems } = await phonePage(browser);
  const back = async () => {
    await page.evaluate(() => history.back());
    await waitFrames(page, 3);
  };
  const quitNotice = () => page.evaluate(() => !document.getElementById('notice').hidden);
  await page.goto(`${server.url}?seed=1`);
  await waitForGame(page);
  await waitForScene(page, 'Intro');

  // The title's interstitial.
  await page.waitForFunction(() => window.gapwing.houseAdPanel('close') !== null, null, { timeout: 20000 });
  await back();
  assert.ok(await page.evaluate(() => window.gapwing.houseAdPanel('close')), 'back closed it before its countdown');
  assert.equal(await page.evaluate(() => window.gapwing.scene), 'Intro');
  assert.equal(await quitNotice(), false, 'back on the interstitial quit the game');
  await waitFrames(page, 3 * 40);
  await back();
  assert.equal(await page.evaluate(() => window.gapwing.houseAdPanel('close')), null, 'back should close it now');
  assert.equal(await page.evaluate(() => window.gapwing.scene), 'Intro');
  assert.equal(await quitNotice(), false, 'back on the interstitial quit the game');

  // The rewarded advertisement, asked for on the stage list.
  await tap(page, 'BUTTON_PLAY');
  await waitForScene(page, 'Level');
  await page.waitForFunction(() => window.Module.webHost && window.gapwing.buttonCenter('BUTTON_REWARD') !== null, null, { timeout: 20000 });
  await waitFrames(page, 60);  // a rewarded advertisement loads
  await tap(page, 'BUTTON_REWARD');
  await page.waitForFunction(() => window.gapwing.houseAdPanel('close') !== null, null, { timeout: 20000 });
  await back();
  assert.ok(await page.evaluate(() => window.gapwing.houseAdPanel('close')), 'back closed it before its reward');
  assert.equal(await page.evaluate(() => window.gapwing.scene), 'Level', 'back went to the game under it');
  await waitFrames(page, 5 * 40);
  await back();
  await waitFrames(page, 5);
  assert.equal(await page.evaluate(() => window.gapwing.houseAdPanel('close')), null, 'back should close it, with nothing after it');
  assert.equal(await page.evaluate(() => window.gapwing.houseAdPanel('card')), null, 'another advertisement came up over it');
  assert.equal(await page.evaluate(() => window.gapwing.scene), 'Level', 'back went to the game under it');
  // And the back gesture is the game's again: the stage list goes back to the title.
  await back();
  await waitForScene(page, 'Intro');
  assert.deepEqual(problems, []);
  await context.close();
});

// Records planted in or damaged inside the page's IndexedDB: each is skipped
// with one line, the shipped scenes stay the game's own and saving goes on.
test('stored records outside the folder, with a bad date or a file in a folder\'s place are skipped and saving goes on', async () => {
  const { context, page, problems } = await phonePage(browser);
  await page.goto(`${server.url}?ads=off`);
  await waitForGame(page);
  const firstSyncs = await page.evaluate(() => {
    window.Module.FS.writeFile('/persistent/kept.txt', 'kept');
    window.Module.webHost.storage.persist();
    return window.gapwing.syncs;
  });
  await page.waitForFunction((count) => window.gapwing.syncs > count, firstSyncs, { timeout: 10000 });
  await page.evaluate(async () => {
    const db = await new Promise((done, fail) => {
      const request = indexedDB.open('/persistent');
      request.onsuccess = () => done(request.result);
      request.onerror = () => fail(request.error);
    });
    const store = db.transaction(['FILE_DATA'], 'readwrite').objectStore('FILE_DATA');
    const put = (value, key) => new Promise((done, fail) => {
      const request = store.put(value, key);
      request.onsuccess = done;
      request.onerror = () => fail(request.error);
    });
    const file = (text) => ({ timestamp: new Date(), mode: 0o100644, contents: new TextEncoder().encode(text) });
    await put(file('{}'), '/data/scenes/Intro.json');
    await put(file('{}'), '/persistent/../data/scenes/Level.json');
    await put({ timestamp: 12345, mode: 0o100644, contents: new TextEncoder().encode('x') }, '/persistent/dated-by-number.txt');
    await put(file('a file where the shared folder was'), '/persistent/storage');
    db.close();
  });
  await page.reload();
  await waitForGame(page);
  await page.waitForFunction(() => window.gapwing.buttonCenter('BUTTON_PLAY') !== null, null, { timeout: 20000 });
  const skipped = await page.evaluate(() => window.gapwing.storageSkipped ?? []);
  assert.equal(skipped.length, 4, JSON.stringify(skipped));
  for (const key of ['/data/scenes/Intro.json', 'Level.json', 'dated-by-number.txt', '/persistent/storage"']) {
    assert.ok(skipped.some((line) => line.includes(key)), `no line about ${key}: ${JSON.stringify(skipped)}`);
  }
  assert.equal(await page.evaluate(() => new TextDecoder().decode(window.Module.FS.readFile('/persistent/kept.txt'))), 'kept');
  assert.ok(await page.evaluate(() => window.Module.FS.isDir(window.Module.FS.stat('/persistent/storage').mode)));
  // Saving still works, every time, and the good records stay.
  for (let save = 0; save < 2; ++save) {
    const syncs = await page.evaluate((text) => {
      window.Module.FS.writeFile('/persistent/kept.txt', text);
      window.Module.webHost.storage.persist();
      return window.gapwing.syncs;
    }, `kept ${save}`);
    await page.waitForFunction((count) => window.gapwing.syncs > count, syncs, { timeout: 10000 });
    assert.equal(await page.evaluate(() => window.gapwing.saved), true);
  }
  await page.reload();
  await waitForGame(page);
  assert.equal(await page.evaluate(() => new TextDecoder().decode(window.Module.FS.readFile('/persistent/kept.txt'))), 'kept 1');
  assert.ok(await page.evaluate(() => window.Module.FS.readdir('/persistent/storage').length > 0), 'the shared folder lost its files');
  assert.deepEqual(problems, []);
  await context.close();
});

test('an unknown scene in the address opens the title at the game\'s pace', async () => {
  for (const scene of ['Nope', 'intro', 'Stage11', `Stage1${'x'.repeat(300)}`]) {
    const { context, page, problems } = await phonePage(browser);
    const warnings = [];
    page.on('console', (message) => { if (message.type() === 'warning') warnings.push(message.text()); });
    await page.goto(`${server.url}?scene=${scene}&ads=off`);
    await waitForGame(page);
    await waitForScene(page, 'Intro');
    assert.ok(warnings.some((line) => line.includes('there is no scene')), `${scene}: ${JSON.stringify(warnings)}`);
    const before = await page.evaluate(() => window.gapwing.frames);
    await page.waitForTimeout(1000);
    const stepped = (await page.evaluate(() => window.gapwing.frames)) - before;
    assert.ok(stepped <= 90, `${scene}: ${stepped} steps in a second`);
    assert.deepEqual(problems, []);
    await context.close();
  }
});
