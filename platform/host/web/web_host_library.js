// SPDX-License-Identifier: MIT
// The page's side of the web host: the functions the C++ host (web_host.cpp) calls to draw the
// frame and the pointer on the page, wait for input, and reach the clipboard. Linked into the
// program with Emscripten's --js-library; page_calls.h declares them to the C++.
//
// The page: <canvas id="screen"> of the frame's size, which page_open sets from the host's frame
// and which the page's scripts read back, and <canvas id="pointer"> of the arrow's size, placed
// over it by percentages of the frame.
mergeInto(LibraryManager.library, {
  page_open__deps: ['$FS'],
  page_open: function (arrow, width, height, frame_width, frame_height) {
    const screen = document.getElementById('screen');
    if (screen.width !== frame_width) screen.width = frame_width;
    if (screen.height !== frame_height) screen.height = frame_height;
    const pointer = document.getElementById('pointer');
    Module.veldranPage = {
      screen: screen,
      context: screen.getContext('2d', {alpha: false}),
      pointer: pointer,
      firstFrame: true,
      wake: null,
    };
    // The name of the picture file the program opened last, for the page's text alternative.
    const open = FS.open;
    FS.open = function (path) {
      const name = String(path).split('/').pop().toLowerCase();
      if (!name.endsWith('.pic')) return open.apply(this, arguments);
      try {
        const stream = open.apply(this, arguments);
        Module.veldranPicture = name;
        return stream;
      } catch (e) {
        Module.veldranPicture = null;
        throw e;
      }
    };
    const pixels = new Uint8ClampedArray(HEAPU8.buffer, arrow, width * height * 4);
    pointer.getContext('2d').putImageData(
        new ImageData(new Uint8ClampedArray(pixels), width, height), 0, 0);
    screen.focus();
  },

  page_draw: function (pixels, first_line, lines) {
    const page = Module.veldranPage;
    const width = page.screen.width;
    const bytes = new Uint8ClampedArray(HEAPU8.buffer, pixels, width * 4 * lines);
    page.context.putImageData(new ImageData(bytes, width, lines), 0, first_line);
    if (page.firstFrame) {
      page.firstFrame = false;
      performance.mark('veldran-first-frame');
      if (Module.veldranFirstFrame) Module.veldranFirstFrame();
    }
  },

  page_pointer: function (shown, x, y) {
    const page = Module.veldranPage;
    const style = page.pointer.style;
    style.left = (x * 100 / page.screen.width) + '%';
    style.top = (y * 100 / page.screen.height) + '%';
    style.visibility = shown ? 'visible' : 'hidden';
  },

  page_border: function (rgb) {
    document.body.style.backgroundColor = '#' + (rgb | 0x1000000).toString(16).slice(1);
  },

  page_screen_off: function () {
    const page = Module.veldranPage;
    page.screen.style.visibility = 'hidden';
    page.pointer.style.visibility = 'hidden';
    if (Module.veldranScreenText) Module.veldranScreenText('', false);
  },

  page_screen_text: function (text, picture_shown) {
    if (Module.veldranScreenText) Module.veldranScreenText(UTF8ToString(text), picture_shown !== 0);
  },

  page_places: function (lines) {
    if (Module.veldranPlaces) Module.veldranPlaces(UTF8ToString(lines));
  },

  page_take_sticky_alt: function () {
    return Module.veldranTakeStickyAlt ? Module.veldranTakeStickyAlt() : 0;
  },

  // The frame pixel under a point of the viewport, packed as y * 65536 + x; -1 when the point is
  // off the canvas and `clamp` is 0, else the nearest pixel of the frame. The page's script
  // knows where the screen is.
  page_frame_point: function (client_x, client_y, clamp) {
    return Module.veldranFramePoint(client_x, client_y, clamp !== 0);
  },

  // Yields to the browser until page_wake or `timeout_ms`, whichever comes first. The program
  // is suspended meanwhile (Asyncify; the link names this function among its async imports).
  page_wait_for_input__deps: ['$Asyncify'],
  page_wait_for_input: function (timeout_ms) {
    return Asyncify.handleAsync(async () => {
      await new Promise((resolve) => {
        const page = Module.veldranPage;
        const finish = () => {
          clearTimeout(timer);
          page.wake = null;
          resolve();
        };
        const timer = setTimeout(finish, timeout_ms);
        page.wake = finish;
      });
    });
  },

  page_wake: function () {
    const page = Module.veldranPage;
    if (page.wake) page.wake();
  },

  // The calls the page's own script makes into the program: keys from the key strip and the
  // keyboard field, clicks at a frame pixel (taps, the magnifier's lift), pasted text; and the
  // title line's short messages.
  page_setup_keys: function () {
    const page = Module.veldranPage;
    const title = document.title;
    let restore = null;
    Module.veldranPageMessage = (message) => {
      document.title = title + ': ' + message;
      clearTimeout(restore);
      restore = setTimeout(() => { document.title = title; }, 4000);
    };
    Module.veldranKey = (key, alt) => {
      stringToUTF8(key, _veldran_key_buffer(), 32);
      return _veldran_key(alt ? 1 : 0) !== 0;
    };
    Module.veldranClick = (x, y) => _veldran_click(x, y);
    Module.veldranScreenLink = () => UTF8ToString(_veldran_screen_link());
    Module.veldranJourney = () => UTF8ToString(_veldran_journey());
    page.awaitingPaste = false;
    Module.veldranPasteText = (text) => {
      const size = lengthBytesUTF8(text) + 1;
      stringToUTF8(text, _veldran_paste_buffer(size), size);
      _veldran_paste_ready();
    };
    // Without the asynchronous clipboard, a paste the program asked for is the browser's own.
    document.addEventListener('paste', (e) => {
      if (!page.awaitingPaste) return;
      page.awaitingPaste = false;
      e.preventDefault();
      Module.veldranPasteText(e.clipboardData.getData('text/plain'));
    });
  },

  page_copy: function (utf8) {
    const text = UTF8ToString(utf8);
    const done = () => Module.veldranPageMessage('the screen is copied as text');
    const failed = () => Module.veldranPageMessage('cannot copy the screen');
    if (navigator.clipboard && navigator.clipboard.writeText) {
      navigator.clipboard.writeText(text).then(done, failed);
      return;
    }
    const put = (e) => {
      e.clipboardData.setData('text/plain', text);
      e.preventDefault();
    };
    document.addEventListener('copy', put);
    const copied = document.execCommand('copy');
    document.removeEventListener('copy', put);
    copied ? done() : failed();
  },

  // 1 when the text comes through the asynchronous clipboard, 0 when the browser's own paste
  // brings it.
  page_paste: function () {
    if (navigator.clipboard && navigator.clipboard.readText) {
      navigator.clipboard.readText().then(Module.veldranPasteText, () => {
        Module.veldranPageMessage('the browser does not let the page read the clipboard');
        Module.veldranPasteText('');
      });
      return 1;
    }
    Module.veldranPage.awaitingPaste = true;
    return 0;
  },

  // The journey and the link to the screen (screen_link.js): the page hears of each step, of
  // the end of a link's replay, and of a link not followed.
  page_journey_step: function () {
    if (Module.veldranJourneyStep) Module.veldranJourneyStep();
  },

  page_replay_done: function () {
    if (Module.veldranReplayDone) Module.veldranReplayDone();
  },

  page_link_refused: function (sentence, midway) {
    if (Module.veldranLinkRefused) Module.veldranLinkRefused(UTF8ToString(sentence), midway !== 0);
  },

  // The screenshot: the frame already stretched to the 4:3 shape the page shows, `width` x
  // `height` pixels.
  page_screenshot: function (pixels, width, height) {
    const two = (n) => String(n).padStart(2, '0');
    const t = new Date();
    const name = 'veldran-' + t.getFullYear() + two(t.getMonth() + 1) + two(t.getDate()) + '-' +
                 two(t.getHours()) + two(t.getMinutes()) + two(t.getSeconds()) + '.png';
    const shot = document.createElement('canvas');
    shot.width = width;
    shot.height = height;
    const context = shot.getContext('2d', {alpha: false});
    const image = new ImageData(
        new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4).slice(), width, height);
    context.putImageData(image, 0, 0);
    shot.toBlob((blob) => {
      if (!blob) {
        Module.veldranPageMessage('cannot save a screenshot');
        return;
      }
      const link = document.createElement('a');
      link.href = URL.createObjectURL(blob);
      link.download = name;
      link.click();
      setTimeout(() => URL.revokeObjectURL(link.href), 60000);
      Module.veldranPageMessage('screenshot saved as ' + name);
    }, 'image/png');
  },
});
