// The picture: a frame's pixels as the core set them (black, red lines of one device pixel),
// with the white polar grid, its labels and the time stamp drawn on top in canvas text, at the
// device's pixel ratio, on a picture of the core's size in CSS pixels. The grid's circles, lines
// and label texts come from the core; only their drawing and the labels' placement by the font
// are the page's.
"use strict";

(function (Vortelin) {
  const AngleStep = 30;
  const White = "#ffffff";
  const Black = "#000000";
  // The old dotted pen: three pixels drawn, three left as they are.
  const Dots = [3, 3];

  // The window's 10-point grid font on a 96-dpi screen: 13 pixels of a `cssSize` picture, scaled
  // to a picture of `size` pixels.
  function fontOf(size, cssSize) {
    const px = 13 * size / cssSize;
    return { css: `${px}px "MS Sans Serif", "Microsoft Sans Serif", Arial, sans-serif`, px };
  }

  // The height of a line of text in the context's font.
  function textHeight(ctx, font) {
    const m = ctx.measureText("Ag");
    return Math.ceil((m.fontBoundingBoxAscent || 0) + (m.fontBoundingBoxDescent || 0)) ||
      Math.ceil(font.px * 1.2);
  }

  // The grid's circles, radial lines and labels (the core's shape) in white, into any context
  // with the canvas's 2D drawing calls (the build draws the empty picture into an SVG this way).
  function drawGrid(ctx, shape, font) {
    ctx.strokeStyle = White;
    ctx.fillStyle = White;
    ctx.lineWidth = 1;
    ctx.font = font.css;
    ctx.textBaseline = "top";
    const height = textHeight(ctx, font);
    ctx.setLineDash(Dots);
    const labelTop = shape.centerY - height;
    for (const c of shape.circles) {
      if (c.drawCircle && c.right > c.left && c.bottom > c.top) {
        ctx.beginPath();
        ctx.ellipse((c.left + c.right) / 2, (c.top + c.bottom) / 2, (c.right - c.left) / 2,
          (c.bottom - c.top) / 2, 0, 0, 2 * Math.PI);
        ctx.stroke();
      }
      if (c.label !== undefined) ctx.fillText(c.label, c.right, labelTop);
    }
    for (const line of shape.radials) {
      ctx.setLineDash(line.axis ? [] : Dots);
      ctx.beginPath();
      ctx.moveTo(shape.centerX + 0.5, shape.centerY + 0.5);
      ctx.lineTo(line.x + 0.5, line.y + 0.5);
      ctx.stroke();
      // The right-hand axis's label would run off the picture, the downward one's below it.
      let dx = 0;
      let dy = 0;
      if (line.angle === 90) dy = -height;
      else if (line.angle === 0) dx = -height;
      ctx.fillText(line.label, line.x + dx, line.y + dy);
    }
  }

  // The time stamp in the picture's bottom left corner.
  function drawStamp(ctx, stamp, size, font) {
    ctx.fillStyle = White;
    ctx.font = font.css;
    ctx.textBaseline = "top";
    ctx.fillText(stamp, 0, size - textHeight(ctx, font));
  }

  // The empty picture: black, its grid for rMax and Dr, and the stamp of time 0, drawn into
  // `ctx` for a picture of `size` pixels.
  function drawEmpty(ctx, core, size, rMax, gridStep) {
    const font = fontOf(size, core.pictureSize());
    ctx.fillStyle = Black;
    ctx.fillRect(0, 0, size, size);
    const shape = core.gridOf(rMax, gridStep, size, size, AngleStep);
    if (!shape.error) drawGrid(ctx, shape, font);
    drawStamp(ctx, core.timeStamp(0), size, font);
  }

  class Picture {
    // `fixedSize`: a picture of that many pixels whatever the screen (an export's frames).
    constructor(canvas, core, fixedSize) {
      this.canvas = canvas;
      this.fixedSize = fixedSize || 0;
      this.core = core;
      this.ownContext = null;
      this.grid = null;
      this.empty = false;
      this.fit();
    }

    // Made when first drawn into: until then the canvas is transparent over the empty picture
    // the build drew into the page.
    get context() {
      this.ownContext ??= this.canvas.getContext("2d", { alpha: false, willReadFrequently: this.fixedSize > 0 });
      return this.ownContext;
    }

    // The canvas's pixels for the device's ratio; true when they changed.
    fit() {
      const pixels = this.fixedSize || Math.round(this.core.pictureSize() * (self.devicePixelRatio || 1));
      if (this.canvas.width === pixels && this.canvas.height === pixels) return false;
      this.canvas.width = pixels;
      this.canvas.height = pixels;
      // The same grid, drawn again for the new size.
      if (this.grid) this.useGrid(this.grid.rMax, this.grid.gridStep);
      return true;
    }

    get size() {
      return this.canvas.width;
    }

    font() {
      return fontOf(this.size, this.core.pictureSize());
    }

    // The grid for r max and Dr, kept until they or the size change: drawn once, when first
    // shown, into a layer of its own, laid over each frame.
    useGrid(rMax, gridStep) {
      const size = this.size;
      if (this.grid && this.grid.rMax === rMax && this.grid.gridStep === gridStep &&
          this.grid.size === size) return;
      this.grid = { rMax, gridStep, size, layer: undefined };
    }

    // The empty picture of the grid in use, black with `stamp`. Before anything was drawn, the
    // one the build drew into the page (the default texts' grid, time 0) shows through the
    // transparent canvas instead, and it is drawn only when the picture is saved.
    showEmpty(stamp) {
      if (this.ownContext) this.show(null, stamp);
      else this.empty = true;
    }

    // Shows a frame: its pixels (RGBA, size x size) or black, then the grid and the stamp.
    show(pixels, stamp) {
      const ctx = this.context;
      const size = this.size;
      this.empty = false;
      if (this.grid && this.grid.layer === undefined) {
        const shape = this.core.gridOf(this.grid.rMax, this.grid.gridStep, size, size, AngleStep);
        this.grid.layer = shape.error ? null : this.gridLayer(shape);
      }
      if (pixels && pixels.byteLength === size * size * 4) {
        ctx.putImageData(new ImageData(new Uint8ClampedArray(pixels), size, size), 0, 0);
      } else {
        ctx.fillStyle = Black;
        ctx.fillRect(0, 0, size, size);
      }
      if (this.grid && this.grid.layer) ctx.drawImage(this.grid.layer, 0, 0);
      if (stamp) {
        ctx.save();
        drawStamp(ctx, stamp, size, this.font());
        ctx.restore();
      }
    }

    // The grid on a transparent canvas of its own.
    gridLayer(shape) {
      const layer = this.canvas.ownerDocument.createElement("canvas");
      layer.width = this.size;
      layer.height = this.size;
      drawGrid(layer.getContext("2d"), shape, this.font());
      return layer;
    }

    // The empty picture drawn, for saving it.
    drawIfEmpty() {
      if (this.empty) this.show(null, this.core.timeStamp(0));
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

  Picture.drawEmpty = drawEmpty;
  Vortelin.Picture = Picture;
})(self.Vortelin = self.Vortelin || {});
