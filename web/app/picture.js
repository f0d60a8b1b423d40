// The picture: a frame's pixels as the core set them (the palette's lines, one or more device
// pixels thick, over its background), with everything else the core describes drawn on top in
// canvas calls: the grid, its labels, the time stamp, the overlays and the probe. The items,
// their places and colours are the core's; the page only maps the description's font sizes and
// dashes to the canvas. The grid and the overlays that stay the same from frame to frame are
// described and drawn once per run, size, palette and overlays into a layer of its own; the time
// stamp, the time in periods, the magnetic marks, the energy arrows, the probe and its chart are
// described again for each frame.
// The window's 10-point font on a 96-dpi screen is 13 pixels high on its 400-pixel picture;
// a larger picture scales it.
const PixelsPerPoint = 1.3;
// The canvas's pattern for the description's dotted pen: three pixels drawn, three left.
const Dashes = { solid: [], dot: [3, 3] };
const FontFamily = '"MS Sans Serif", "Microsoft Sans Serif", Arial, sans-serif';

// The font of `points` on a picture of `size` device pixels, the core's picture being
// `cssSize` pixels at scale 1.
function fontOf(points, size, cssSize) {
  const px = points * PixelsPerPoint * size / cssSize;
  return { css: `${px}px ${FontFamily}`, px };
}

// The picture's font as the core places texts by: the height of one line and the advance of
// one digit, in device pixels. A context without fonts (the build's) gets the usual ratios.
function metricsOf(ctx, font) {
  ctx.font = font.css;
  const m = ctx.measureText("0");
  const lineHeight = Math.ceil((m.fontBoundingBoxAscent || 0) + (m.fontBoundingBoxDescent || 0)) ||
    Math.ceil(font.px * 1.2);
  return { lineHeight, charWidth: Math.ceil(m.width || font.px * 0.6) };
}

// Draws described items in order into any context with the canvas's 2D calls (the build
// draws the empty picture into an SVG this way).
function drawItems(ctx, items, colours, size, cssSize) {
  ctx.lineWidth = 1;
  ctx.textBaseline = "top";
  for (const item of items) {
    const colour = colours[item.role];
    if (item.kind === "text") {
      ctx.fillStyle = colour;
      ctx.font = fontOf(item.fontSize, size, cssSize).css;
      ctx.fillText(item.text, item.left, item.top);
      continue;
    }
    if (item.kind === "fill") {
      ctx.fillStyle = colour;
      ctx.fillRect(item.left, item.top, item.right - item.left, item.bottom - item.top);
      continue;
    }
    ctx.strokeStyle = colour;
    ctx.setLineDash(Dashes[item.dash]);
    ctx.beginPath();
    if (item.kind === "ellipse") {
      if (item.right <= item.left || item.bottom <= item.top) continue;
      ctx.ellipse((item.left + item.right) / 2, (item.top + item.bottom) / 2, (item.right - item.left) / 2,
        (item.bottom - item.top) / 2, 0, 0, 2 * Math.PI);
    } else if (item.kind === "line") {
      ctx.moveTo(item.left + 0.5, item.top + 0.5);
      ctx.lineTo(item.right + 0.5, item.bottom + 0.5);
    } else if (item.kind === "stamp") {
      const at = item.points;
      for (let j = 0; j < at.length; j += 2) {
        for (const p of item.strokes) {
          ctx.moveTo(at[j] + p[0] + 0.5, at[j + 1] + p[1] + 0.5);
          for (let i = 2; i < p.length; i += 2) ctx.lineTo(at[j] + p[i] + 0.5, at[j + 1] + p[i + 1] + 0.5);
        }
      }
    } else {
      const p = item.points;
      ctx.moveTo(p[0] + 0.5, p[1] + 0.5);
      for (let i = 2; i < p.length; i += 2) ctx.lineTo(p[i] + 0.5, p[i + 1] + 0.5);
    }
    ctx.stroke();
  }
}

// The empty picture of `texts` at time 0 in the classic colours, drawn into `ctx` for a
// picture of `size` pixels.
export function drawEmpty(ctx, core, size, texts) {
  const cssSize = core.pictureSize();
  const described = core.pictureDescription(texts, size, size, 0, metricsOf(ctx, fontOf(10, size, cssSize)),
    { palette: "classic", show: "" }, undefined);
  ctx.fillStyle = described.colours.background;
  ctx.fillRect(0, 0, size, size);
  drawItems(ctx, described.items, described.colours, size, cssSize);
}

// An RGBA word (bytes R, G, B, A in memory) of a "#rrggbb" colour.
function pixelWord(css) {
  const value = parseInt(css.slice(1), 16);
  return (0xff000000 | (value & 0xff) << 16 | (value & 0xff00) | value >> 16) >>> 0;
}

export class Picture {
  // `fixedSize`: a picture of that many pixels whatever the screen (an export's frames).
  constructor(canvas, core, fixedSize) {
    this.canvas = canvas;
    this.fixedSize = fixedSize || 0;
    this.core = core;
    this.ownContext = null;
    this.texts = null;       // the run whose picture this is
    this.source = undefined; // what radiates in it ({source, length, ...}; undefined: the dipole)
    this.options = { palette: "classic", show: "", probes: [] };
    this.english = undefined;  // the overlays' English texts, or undefined for the Italian
    this.cssSide = core.pictureSize();
    this.grid = null;        // {key, layer, view, colours}
    this.shown = null;       // the frame shown: {image (ImageData), palette, time}
    this.readouts = [];      // the probes' readouts of the frame shown
    this.empty = false;
    this.fit();
  }

  // Made when first drawn into: until then the canvas is transparent over the empty picture
  // the build drew into the page.
  get context() {
    this.ownContext ??= this.canvas.getContext("2d", { alpha: false, willReadFrequently: this.fixedSize > 0 });
    return this.ownContext;
  }

  // The canvas's pixels for a picture `cssSide` CSS pixels wide (the size in use unless
  // given) at the device's ratio; true when they changed.
  fit(cssSide = this.cssSide) {
    this.cssSide = cssSide;
    const pixels = this.fixedSize || Math.round(cssSide * (self.devicePixelRatio || 1));
    if (this.canvas.width === pixels && this.canvas.height === pixels) return false;
    this.canvas.width = pixels;
    this.canvas.height = pixels;
    // The frame shown keeps its time until it is traced again at the new size.
    if (this.shown) this.shown = { image: null, colours: this.shown.colours, time: this.shown.time };
    return true;
  }

  get size() {
    return this.canvas.width;
  }

  // The lines' thickness in device pixels: a picture larger than the window's is seen from
  // afar, so its lines grow with it, as the core says.
  get lineWidth() {
    return this.cssSide === this.core.pictureSize() ? 1 : this.core.presentationLineWidth(this.size);
  }

  // The texts and the source's settings ({source, length, ...}; undefined for the Hertzian
  // dipole) of the run whose picture is shown.
  useRun(texts, source) {
    this.texts = [...texts];
    this.source = source === undefined ? undefined : { ...source };
  }

  // The palette, overlays and probes ({palette, show, db, probes}), and the overlays' texts
  // (undefined for the Italian); the picture shown is drawn again in them.
  useOptions(options, english) {
    this.options = options;
    this.english = english;
    if (this.ownContext || !this.plain()) this.redraw();
  }

  // Whether the options are the classic picture's, which the build drew into the page.
  plain() {
    return this.options.palette === "classic" && this.options.show === "" && this.options.probes.length === 0;
  }

  // The colours of the palette in use ({background, lines, grid, text, overlay}), or undefined
  // before the picture has a run.
  colours() {
    return this.layer()?.colours ?? undefined;
  }

  // Where a point of the canvas (CSS pixels from its top left) lies in the picture's units,
  // or null before the picture has a run.
  pointAt(x, y) {
    const view = this.layer()?.view;
    if (!view) return null;
    const scale = this.size / this.canvas.getBoundingClientRect().width;
    return [(x * scale - view.centerX) / view.pixelsPerUnit, (view.centerY - y * scale) / view.pixelsPerUnit];
  }

  // One grid division of the picture shown, in its units; 0 before the picture has a run.
  gridStep() {
    return this.layer()?.view.gridStep ?? 0;
  }

  metrics() {
    return metricsOf(this.context, fontOf(10, this.size, this.core.pictureSize()));
  }

  // The grid and the still overlays for the run, size, palette, overlays and language,
  // described and drawn into a layer when first needed; null when the run's texts give no
  // picture.
  layer() {
    if (!this.texts) return null;
    const size = this.size;
    const { palette, show, db } = this.options;
    const key = JSON.stringify([this.texts, this.source, size, palette, show, db, this.english !== undefined]);
    if (this.grid && this.grid.key === key) return this.grid;
    const described = this.core.pictureDescription(this.texts, size, size, 0, this.metrics(),
      { palette, show, db, source: this.source, part: "grid" }, this.english);
    this.grid = { key, layer: null, view: null, colours: null };
    if (described.items === undefined) return this.grid;
    const layer = this.canvas.ownerDocument.createElement("canvas");
    layer.width = size;
    layer.height = size;
    drawItems(layer.getContext("2d"), described.items, described.colours, size, this.core.pictureSize());
    Object.assign(this.grid, { layer, view: described.view, colours: described.colours });
    return this.grid;
  }

  // The empty picture of the run in use: its background, grid and time 0. Before anything was
  // drawn, and while it is the classic one, the one the build drew into the page shows through
  // the transparent canvas instead, and it is drawn only when the picture is saved.
  showEmpty() {
    this.shown = null;
    if (this.ownContext || !this.plain()) this.redraw();
    else this.empty = true;
  }

  // Shows a traced frame: {pixels (RGBA, size x size), colours ({background, lines}, those
  // it was drawn in), time}. Returns the buffer of the frame shown before, which the picture
  // no longer needs.
  show(frame) {
    const previous = this.shown?.image?.data.buffer ?? null;
    const size = this.size;
    const image = frame.pixels.byteLength === size * size * 4
      ? new ImageData(new Uint8ClampedArray(frame.pixels), size, size) : null;
    this.shown = { image, colours: frame.colours, time: frame.time };
    this.redraw();
    return previous === frame.pixels ? null : previous;
  }

  // Draws the picture again: the frame shown (its lines in the palette in use) or the
  // background, the grid, then the time stamp, overlays and probes at the frame's time.
  redraw() {
    const ctx = this.context;
    const size = this.size;
    this.empty = false;
    const grid = this.layer();
    const time = this.shown?.time ?? 0;
    const cssSize = this.core.pictureSize();
    const described = this.texts
      ? this.core.pictureDescription(this.texts, size, size, time, this.metrics(),
        { ...this.options, source: this.source, part: "frame" }, this.english)
      : {};
    const colours = described.colours ?? grid?.colours;
    if (this.shown?.image) {
      const drawn = this.shown.colours;
      if (colours && (drawn.lines !== colours.lines || drawn.background !== colours.background)) this.recolour(colours);
      ctx.putImageData(this.shown.image, 0, 0);
    } else {
      ctx.fillStyle = colours?.background ?? "#000000";
      ctx.fillRect(0, 0, size, size);
    }
    if (grid?.layer) ctx.drawImage(grid.layer, 0, 0);
    this.readouts = described.readouts ?? [];
    if (described.items) {
      ctx.save();
      drawItems(ctx, described.items, colours, size, cssSize);
      ctx.restore();
    }
  }

  // The frame's pixels, traced in another palette, in the colours in use: a frame holds its
  // lines' colour and its background's only.
  recolour(colours) {
    const oldLines = pixelWord(this.shown.colours.lines);
    const newLines = pixelWord(colours.lines);
    const background = pixelWord(colours.background);
    const words = new Uint32Array(this.shown.image.data.buffer);
    for (let i = 0; i < words.length; ++i) words[i] = words[i] === oldLines ? newLines : background;
    this.shown.colours = { background: colours.background, lines: colours.lines };
  }

  // The empty picture drawn, for saving it.
  drawIfEmpty() {
    if (this.empty) this.redraw();
  }

  // The picture's RGBA bytes.
  rgba() {
    this.drawIfEmpty();
    return this.context.getImageData(0, 0, this.size, this.size).data.buffer;
  }

  // The picture as a PNG blob.
  png() {
    this.drawIfEmpty();
    return new Promise((resolve, reject) => {
      this.canvas.toBlob(blob => (blob ? resolve(blob) : reject(new Error("PNG"))), "image/png");
    });
  }
}

