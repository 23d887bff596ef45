// The web page in Debian's chromium, at a phone's size with touch: it loads,
// the title's house advertisement takes taps until it is closed, taps walk
// from the title into a stage, a held touch moves the craft, the
// stage is drawn, the share button files a picture, the settings survive a
// reload (and a damaged store is set aside), and nothing is written to the
// console as an error.
//
//   GAPWING_PAGE=build-web/page node --test tests/web/

import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, mkdirSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { PNG } from './png.mjs';
import { launchBrowser, phonePage, servePage, waitForGame } from './pageServer.mjs';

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

async function tap(page, name) {
  const center = await page.evaluate((button) => window.gapwing.buttonCenter(button), name);
  assert.ok(center, `no button ${name} in ${await page.evaluate(() => window.gapwing.scene)}`);
  await page.touchscreen.tap(center[0], center[1]);
}

async function waitForScene(page, scene) {
  await page.waitForFunction((name) => window.gapwing.scene === name, scene, { timeout: 20000 });
}

// Frames stepped so far; waiting on them keeps the test at the game's pace.
async function waitFrames(page, count) {
  const start = await page.evaluate(() => window.gapwing.frames);
  await page.waitForFunction((until) => window.gapwing.frames >= until, start + count, { timeout: 30000 });
}

async function touch(page, session, type, x, y) {
  await session.send('Input.dispatchTouchEvent', {
    type, touchPoints: type === 'touchEnd' ? [] : [{ x, y, id: 1 }],
  });
}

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
  await touch(page, session, 'touchStart', 270, 700);
  await waitFrames(page, 20);
  const held = await drawnAt();
  await touch(page, session, 'touchEnd', 270, 700);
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
  const log = await page.evaluate(() => window.gapwing.log);
  const lines = log.filter((line) => line.includes('settings.json'));
  assert.equal(lines.length, 1, `log: ${JSON.stringify(log)}`);
  const kept = await page.evaluate(() => window.Module.FS.readdir('/persistent').filter((name) => name.includes('damaged')));
  assert.equal(kept.length, 1, `files: ${kept}`);
  assert.deepEqual(problems, []);
  await context.close();
});

test('the share button files a picture of the game in the gallery and offers it as a download', async () => {
  const { context, page, problems } = await phonePage(browser);
  await page.goto(`${server.url}?scene=Share&ads=off`);
  await waitForGame(page);
  await waitForScene(page, 'Share');
  await waitFrames(page, 5);
  const download = page.waitForEvent('download', { timeout: 30000 });
  await tap(page, 'BUTTON_SHARE');
  await page.waitForFunction(() => window.gapwing.pictures.length > 0, null, { timeout: 30000 });
  const file = await page.evaluate(() => window.gapwing.pictures[0]);
  assert.match(file, /^\/persistent\/storage\/Pictures\/Gapwing\/screenshot_[^/]*\.png$/);
  const offered = await download;
  assert.equal(offered.suggestedFilename(), file.split('/').pop());
  const picture = PNG.read(Buffer.from(await page.evaluate((path) => Array.from(window.Module.FS.readFile(path)), file)));
  assert.equal(picture.width, 540);
  assert.ok(distinctColours(picture) > 5, 'the filed picture looks blank');
  // The menu comes back once the picture is filed.
  await page.waitForFunction(() => window.gapwing.buttonCenter('BUTTON_SHARE') !== null, null, { timeout: 30000 });
  assert.deepEqual(problems, []);
  await context.close();
});

test('the page is an installable web app that plays offline', async () => {
  const { context, page, problems } = await phonePage(browser);
  await page.goto(server.url);
  await waitForGame(page);
  const manifest = await page.evaluate(async () => (await fetch('manifest.webmanifest')).json());
  assert.equal(manifest.display, 'fullscreen');
  assert.equal(manifest.orientation, 'portrait');
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.reload();  // now under the worker, which has kept every file
  await waitForGame(page);
  await context.setOffline(true);
  await page.reload();
  await waitForGame(page);
  await waitFrames(page, 10);
  assert.equal(await page.evaluate(() => window.gapwing.scene), 'Intro');
  assert.deepEqual(problems, []);
  await context.close();
});
