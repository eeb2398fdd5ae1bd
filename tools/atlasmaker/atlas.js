// SPDX-License-Identifier: MIT
// The atlas pages' script; each page reads whole without it. On a tablet's page it outlines the
// squares of the name pointed at or moved to on the picture, numbered in reading order, from
// the square geometry the page carries; it makes the letter table one keyboard stop whose
// squares, chosen, list the names that read them; on every page it adds the search, which finds
// a name of any tablet by any of its spellings or other readings, compared as searchKey folds
// them, or by its value in names.js.
(function () {
  'use strict';

  function geometryOf(figure) {
    const d = figure.dataset;
    return {
      left: Number(d.squaresLeft), top: Number(d.squaresTop),
      width: Number(d.squareWidth), height: Number(d.squareHeight),
      frameWidth: Number(d.frameWidth), frameHeight: Number(d.frameHeight),
    };
  }

  function percent(part, whole) {
    return (100 * part / whole) + '%';
  }

  function figureOf(element) {
    const article = element.closest('article');
    return article && article.querySelector('figure.picture');
  }

  // Outlines `squares` ("column,row" from 0, as the engine counts) on `figure`; with `first`,
  // numbers them in reading order from it, each number in a layer above every outline.
  function outline(figure, squares, first) {
    const g = geometryOf(figure);
    const overlay = figure.querySelector('.overlay');
    overlay.replaceChildren();
    const order = document.createElement('div');
    order.className = 'order';
    squares.forEach(function (square, i) {
      const [column, row] = square.split(',').map(Number);
      const left = percent(g.left + g.width * column, g.frameWidth);
      const top = percent(g.top + g.height * row, g.frameHeight);
      const box = document.createElement('div');
      box.className = 'box';
      box.dataset.square = square;
      box.style.left = left;
      box.style.top = top;
      box.style.width = percent(g.width, g.frameWidth);
      box.style.height = percent(g.height, g.frameHeight);
      overlay.append(box);
      if (first) {
        const number = document.createElement('span');
        number.textContent = String(first + i);
        number.dataset.square = square;
        number.style.left = left;
        number.style.top = top;
        number.style.setProperty('--square-width', percent(g.width, g.frameWidth));
        order.append(number);
      }
    });
    overlay.append(order);
  }

  function describe(row) {
    const label = row.querySelector('th .label').textContent;
    // Each square's entry kept whole on its line, as the tables keep it.
    const squares = Array.from(row.querySelector('td.squares').childNodes).map(function (node) {
      return node.classList && node.classList.contains('square')
        ? node.textContent.replace(/ /g, '\u00a0') : node.textContent;
    }).join('');
    return label + ' ' + row.dataset.letters + ': ' + squares;
  }

  let current = null;
  let lastX = -1;
  let lastY = -1;

  function show(row) {
    const figure = figureOf(row);
    if (!figure) return;
    if (current) current.classList.remove('current');
    current = row;
    row.classList.add('current');
    const squares = row.dataset.squares ? row.dataset.squares.split(' ') : [];
    // An angel's first letter comes from the tablet spirit name: its squares are letters 2 on.
    outline(figure, squares, row.dataset.prefix ? 2 : 1);
    figure.querySelector('.where').textContent = describe(row);
  }

  function rowsOf(row) {
    return Array.from(row.closest('article').querySelectorAll('tr.name'));
  }

  function move(row, step) {
    const rows = rowsOf(row);
    const next = rows[rows.indexOf(row) + step];
    if (next) next.focus();
  }

  function setUpRows() {
    // Leaving the tables for elsewhere brings back the outline of the name the keyboard is on.
    document.addEventListener('pointermove', function (event) {
      if (event.target.closest && event.target.closest('tr.name')) return;
      const focused = document.activeElement;
      if (focused && focused.matches('tr.name') && current !== focused) show(focused);
    });
    document.querySelectorAll('tr.name').forEach(function (row) {
      row.addEventListener('focus', function () { show(row); });
      // Only a pointer that moves chooses a name: rows scrolled under a resting pointer (as
      // the keyboard moves through the page) leave the keyboard's name outlined.
      row.addEventListener('pointermove', function (event) {
        if (event.clientX === lastX && event.clientY === lastY) return;
        lastX = event.clientX;
        lastY = event.clientY;
        if (current !== row) show(row);
      });
      row.addEventListener('keydown', function (event) {
        if (event.target !== row) return;
        if (event.key === 'ArrowDown') { move(row, 1); event.preventDefault(); }
        if (event.key === 'ArrowUp') { move(row, -1); event.preventDefault(); }
        if (event.key === 'Home') { rowsOf(row)[0].focus(); event.preventDefault(); }
        if (event.key === 'End') { rowsOf(row).at(-1).focus(); event.preventDefault(); }
      });
    });
  }

  // The letter table as a grid: one Tab stop, the arrow keys (and Home, End) between squares,
  // a click, a tap or Enter choosing one.
  function setUpLetterTable(table) {
    const article = table.closest('article');
    const lookup = article.querySelector('.lookup');
    const cells = Array.from(table.querySelectorAll('td[data-square]'));
    const columns = table.querySelectorAll('thead th').length;
    table.setAttribute('role', 'grid');
    const help = article.querySelector('.lookup-help');
    if (help) {
      help.textContent = 'Choose a square (click or tap it, or move to it with the arrow keys ' +
        'and press Enter) to list every name that reads it and outline it on the picture.';
    }
    cells.forEach(function (cell, i) { cell.tabIndex = i === 0 ? 0 : -1; });

    function focusCell(i) {
      const cell = cells[Math.max(0, Math.min(cells.length - 1, i))];
      cells.forEach(function (c) { c.tabIndex = -1; });
      cell.tabIndex = 0;
      cell.focus();
    }

    function choose(cell) {
      cells.forEach(function (c) { c.classList.remove('chosen'); c.removeAttribute('aria-selected'); });
      cell.classList.add('chosen');
      cell.setAttribute('aria-selected', 'true');
      const square = cell.dataset.square;
      const [column, row] = square.split(',').map(Number);
      // The square as the tables write it: "(3, 7)", or with its variants "(3, 7 V/O)".
      const letters = Array.from(cell.textContent);
      const where = '(' + (row + 1) + ', ' + (column + 1) +
        (letters.length > 1 ? ' ' + letters.join('/') : '') + ')';
      const figure = figureOf(table);
      if (figure) {
        outline(figure, [square], 0);
        figure.querySelector('.where').textContent = 'The square ' + where + '.';
      }
      const names = Array.from(article.querySelectorAll('tr.name')).filter(function (r) {
        return r.dataset.squares.split(' ').indexOf(square) >= 0;
      });
      const heading = document.createElement('p');
      heading.textContent = (names.length === 1 ? '1 name reads' : names.length + ' names read') +
        ' the square ' + where + (names.length === 0 ? '.' : ':');
      const list = document.createElement('ul');
      names.forEach(function (r) {
        const item = document.createElement('li');
        const link = document.createElement('a');
        link.href = '#' + r.id;
        link.textContent = r.dataset.letters;
        const what = document.createElement('span');
        what.className = 'what';
        what.textContent = ' ' + r.querySelector('th .label').textContent + ', ' +
          r.closest('section').querySelector('h2').textContent + ', value ' + r.dataset.value;
        item.append(link, what);
        list.append(item);
      });
      lookup.replaceChildren(heading, list);
    }

    cells.forEach(function (cell, i) {
      cell.addEventListener('click', function () { focusCell(i); choose(cell); });
      cell.addEventListener('keydown', function (event) {
        // A move stops at the grid's edge: Right on the last column and Left on the first
        // stay where they are, as Up and Down do on the first and last rows.
        const column = i % columns;
        const moves = {
          ArrowRight: column + 1 < columns ? i + 1 : i, ArrowLeft: column > 0 ? i - 1 : i,
          ArrowDown: i + columns, ArrowUp: i - columns,
          Home: i - column, End: i - column + columns - 1,
        };
        if (event.key in moves) {
          const to = moves[event.key];
          if (to >= 0 && to < cells.length) focusCell(to);
          event.preventDefault();
        } else if (event.key === 'Enter' || event.key === ' ') {
          choose(cell);
          event.preventDefault();
        }
      });
    });
  }

  // The picture folds away on a small screen, to leave the names the whole of it.
  function setUpFold(figure) {
    const button = document.createElement('button');
    button.type = 'button';
    button.className = 'fold';
    button.setAttribute('aria-expanded', 'true');
    button.textContent = 'Fold the picture away';
    button.addEventListener('click', function () {
      const folded = figure.classList.toggle('folded');
      button.setAttribute('aria-expanded', String(!folded));
      button.textContent = folded ? 'Show the picture' : 'Fold the picture away';
    });
    figure.querySelector('figcaption').before(button);
  }

  // The key the search compares by: a name or a query in lower case without its blanks, each
  // Enochian letter the tablets write two ways as one (V as U; Y, and the J some transcriptions
  // use, as I). W stands for a letter of its own and is kept. Only the atlas's search folds:
  // the program's own searches compare the letters as they are.
  function searchKey(text) {
    return text.toLowerCase().replace(/\s+/g, '').replace(/v/g, 'u').replace(/[yj]/g, 'i');
  }
  // For the atlas's other scripts, which compare names as the search does.
  window.atlasSearchKey = searchKey;

  // Whether `key` is one form of each of `parts` (each a list of forms' keys) in turn.
  function joins(key, parts) {
    if (parts.length === 0) return key === '';
    return parts[0].some(function (form) {
      return key.startsWith(form) && joins(key.slice(form.length), parts.slice(1));
    });
  }

  // What the search looks in: each name of names.js as {page, id, place, kind, letters, value,
  // finds(key)}, and each tablet's whole Name of God, its three parts with their blanks, found
  // by any reading of each part in turn and not by a value, which values.html lists only for
  // its parts.
  function searchEntries() {
    const entries = [];
    const parts = {};
    (window.atlasNames || []).forEach(function (n) {
      const keys = [n[4]].concat(n[6]).map(searchKey);
      entries.push({page: n[0], id: n[1], place: n[2], kind: n[3], letters: n[4], value: n[5],
                    finds: function (key) { return keys.indexOf(key) >= 0; }});
      if (n[3].startsWith('Name of God')) {
        (parts[n[0]] = parts[n[0]] || []).push({entry: entries.at(-1), keys: keys});
      }
    });
    Object.keys(parts).forEach(function (page) {
      const words = parts[page];
      const first = words[0].entry;
      const keys = words.map(function (w) { return w.keys; });
      entries.push({page: page, id: first.id, place: first.place, kind: 'Name of God, whole',
                    letters: words.map(function (w) { return w.entry.letters; }).join(' '),
                    value: null, finds: function (key) { return joins(key, keys); }});
    });
    return entries;
  }

  let entries = null;

  // The names matching `query`: by value for a number, else by letters or any other form, as
  // searchKey compares them.
  function find(query) {
    if (entries === null) entries = searchEntries();
    const q = query.trim();
    if (q === '') return null;
    if (/^\d+$/.test(q)) {
      return entries.filter(function (e) { return e.value === Number(q); });
    }
    const key = searchKey(q);
    return entries.filter(function (e) { return e.finds(key); });
  }

  function setUpSearch() {
    const header = document.querySelector('header.site');
    if (!header || !window.atlasNames) return;
    const form = document.createElement('form');
    form.className = 'search';
    form.setAttribute('role', 'search');
    const label = document.createElement('label');
    label.htmlFor = 'atlas-search';
    label.textContent = 'Find a name (any spelling) or a value:';
    const input = document.createElement('input');
    input.type = 'search';
    input.id = 'atlas-search';
    input.autocomplete = 'off';
    input.spellcheck = false;
    const results = document.createElement('div');
    results.className = 'results';
    results.setAttribute('aria-live', 'polite');
    form.append(label, input, results);
    header.append(form);

    input.addEventListener('input', function () {
      const found = find(input.value);
      results.replaceChildren();
      if (found === null) return;
      const count = document.createElement('p');
      count.textContent = found.length === 0
        ? 'No name or value matches \u201c' + input.value.trim() + '\u201d.'
        : found.length + (found.length === 1 ? ' name' : ' names') + ':';
      results.append(count);
      if (found.length === 0) return;
      const list = document.createElement('ul');
      found.forEach(function (e) {
        const item = document.createElement('li');
        const link = document.createElement('a');
        link.href = e.page + '#' + e.id;
        link.textContent = e.letters;
        const what = document.createElement('span');
        what.className = 'what';
        what.textContent = ' ' + e.kind + ', ' + e.place +
          (e.value === null ? '' : ', value ' + e.value);
        item.append(link, what);
        list.append(item);
      });
      results.append(list);
    });
    form.addEventListener('submit', function (event) {
      event.preventDefault();
      const first = results.querySelector('a');
      if (first) first.click();
    });
  }

  // Where the picture is pinned above the names (a narrow screen), a row scrolled to must come
  // to rest below it: the style sheet leaves that much room above a row.
  function measurePinned() {
    const figure = document.querySelector('figure.picture');
    if (!figure) return;
    const layout = figure.closest('.layout');
    const above = getComputedStyle(layout).gridTemplateColumns.split(' ').length === 1;
    document.documentElement.style.setProperty(
      '--pinned', above ? (figure.getBoundingClientRect().height + 8) + 'px' : '0.5rem');
  }

  // A followed link to a name: its row chosen and outlined, with the keyboard on it.
  function showTarget() {
    const id = decodeURIComponent(location.hash.slice(1));
    const row = id && document.getElementById(id);
    if (row && row.matches('tr.name')) {
      row.focus({preventScroll: true});
      row.scrollIntoView({block: 'start'});
    }
  }

  document.addEventListener('DOMContentLoaded', function () {
    document.querySelectorAll('figure.picture').forEach(function (figure) {
      figure.querySelector('.where').textContent = 'Point at a name, or move to it with the ' +
        'Tab or arrow keys, to outline its squares in reading order.';
      setUpFold(figure);
    });
    setUpRows();
    document.querySelectorAll('table.letter-table').forEach(function (table) {
      if (table.closest('article.tablet')) setUpLetterTable(table);
    });
    setUpSearch();
    measurePinned();
    window.addEventListener('resize', measurePinned);
    document.querySelectorAll('.fold').forEach(function (button) {
      button.addEventListener('click', measurePinned);
    });
    window.addEventListener('hashchange', showTarget);
    showTarget();
  });
})();
