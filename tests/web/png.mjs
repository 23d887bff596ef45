// Reads the 8-bit RGB and RGBA PNG files that chromium's screenshots are,
// into RGBA pixels, so that tests can look at what was drawn.

import { inflateSync } from 'node:zlib';

function paeth(left, up, upLeft) {
  const estimate = left + up - upLeft;
  const toLeft = Math.abs(estimate - left);
  const toUp = Math.abs(estimate - up);
  const toUpLeft = Math.abs(estimate - upLeft);
  if (toLeft <= toUp && toLeft <= toUpLeft) return left;
  return toUp <= toUpLeft ? up : upLeft;
}

function unfilter(raw, width, height, channels) {
  const stride = width * channels;
  const pixels = Buffer.alloc(stride * height);
  for (let row = 0; row < height; row += 1) {
    const filter = raw[row * (stride + 1)];
    const line = raw.subarray(row * (stride + 1) + 1, (row + 1) * (stride + 1));
    const out = row * stride;
    for (let at = 0; at < stride; at += 1) {
      const left = at >= channels ? pixels[out + at - channels] : 0;
      const up = row > 0 ? pixels[out - stride + at] : 0;
      const upLeft = row > 0 && at >= channels ? pixels[out - stride + at - channels] : 0;
      const predictors = [0, left, up, (left + up) >> 1, paeth(left, up, upLeft)];
      if (filter > 4) throw new Error(`PNG: unknown filter ${filter}`);
      pixels[out + at] = (line[at] + predictors[filter]) & 0xff;
    }
  }
  return pixels;
}

export const PNG = {
  /// { width, height, data: RGBA bytes } of a PNG file's bytes.
  read(bytes) {
    if (bytes.readUInt32BE(0) !== 0x89504e47) throw new Error('PNG: not a PNG file');
    let offset = 8;
    let width = 0;
    let height = 0;
    let channels = 0;
    const compressed = [];
    while (offset < bytes.length) {
      const length = bytes.readUInt32BE(offset);
      const type = bytes.toString('ascii', offset + 4, offset + 8);
      const body = bytes.subarray(offset + 8, offset + 8 + length);
      if (type === 'IHDR') {
        width = body.readUInt32BE(0);
        height = body.readUInt32BE(4);
        const [depth, colour, , , interlace] = body.subarray(8, 13);
        if (depth !== 8 || interlace !== 0 || (colour !== 2 && colour !== 6)) {
          throw new Error(`PNG: only 8-bit RGB or RGBA without interlace (depth ${depth}, colour ${colour})`);
        }
        channels = colour === 6 ? 4 : 3;
      } else if (type === 'IDAT') {
        compressed.push(body);
      }
      offset += 12 + length;
    }
    const pixels = unfilter(inflateSync(Buffer.concat(compressed)), width, height, channels);
    if (channels === 4) return { width, height, data: pixels };
    const data = Buffer.alloc(width * height * 4);
    for (let at = 0, to = 0; at < pixels.length; at += 3, to += 4) {
      data[to] = pixels[at];
      data[to + 1] = pixels[at + 1];
      data[to + 2] = pixels[at + 2];
      data[to + 3] = 255;
    }
    return { width, height, data };
  },
};
