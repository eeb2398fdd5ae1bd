// SPDX-License-Identifier: MIT
// Outlines the squares of the name pointed at or moved to on its tablet's picture, numbered in
// reading order, from the square geometry the page carries. The page reads whole without it.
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

  function describe(row) {
    const label = row.querySelector('th').textContent;
    const squares = row.querySelector('td.squares').textContent;
    return label + ' ' + row.dataset.letters + ': ' + squares;
  }

  let current = null;
  let lastX = -1;
  let lastY = -1;

  function show(row) {
    const article = row.closest('article');
    const figure = article && article.querySelector('figure.picture');
    if (!figure) return;
    if (current) current.classList.remove('current');
    current = row;
    row.classList.add('current');
    const g = geometryOf(figure);
    const overlay = figure.querySelector('.overlay');
    overlay.replaceChildren();
    const squares = row.dataset.squares ? row.dataset.squares.split(' ') : [];
    // An angel's first letter comes from the tablet spirit name: its squares are letters 2 on.
    const first = row.dataset.prefix ? 2 : 1;
    squares.forEach(function (square, i) {
      const [column, rowIndex] = square.split(',').map(Number);
      const box = document.createElement('div');
      box.className = 'box';
      box.dataset.square = square;
      box.style.left = percent(g.left + g.width * column, g.frameWidth);
      box.style.top = percent(g.top + g.height * rowIndex, g.frameHeight);
      box.style.width = percent(g.width, g.frameWidth);
      box.style.height = percent(g.height, g.frameHeight);
      const number = document.createElement('span');
      number.textContent = String(first + i);
      box.append(number);
      overlay.append(box);
    });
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

  document.addEventListener('DOMContentLoaded', function () {
    document.querySelectorAll('figure.picture .where').forEach(function (where) {
      where.textContent = 'Point at a name, or move to it with the Tab or arrow keys, ' +
        'to outline its squares in reading order.';
    });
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
        if (event.key === 'ArrowDown') { move(row, 1); event.preventDefault(); }
        if (event.key === 'ArrowUp') { move(row, -1); event.preventDefault(); }
        if (event.key === 'Home') { rowsOf(row)[0].focus(); event.preventDefault(); }
        if (event.key === 'End') { rowsOf(row).at(-1).focus(); event.preventDefault(); }
      });
    });
  });
})();
