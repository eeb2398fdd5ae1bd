// SPDX-License-Identifier: MIT
// The student's kept words: "Keep" and "Compare" beside every name of a tablet's page and every
// name and word of the concordance, the kept words beside the names and words of their value there, and kept.html, the list of
// them with their values, their notes and their place in veldran's dictionary, the room left
// there, and their export and import as CSV and as lines of the dictionary's own form.
(function () {
  'use strict';

  const study = window.atlasStudy;

  // The concordance: actions on each entry, and the kept words under their values.
  function setUpConcordance(table) {
    table.querySelectorAll('li.name, li.word').forEach(function (li) {
      li.append(' ', study.actions(li.dataset.word));
    });
    const body = table.querySelector('tbody');

    function rowOf(value) {
      let row = document.getElementById('value-' + value);
      if (row) return row;
      // A value that only kept words have gets a row of its own, in order.
      row = document.createElement('tr');
      row.id = 'value-' + value;
      row.dataset.value = String(value);
      row.className = 'kept-only';
      const th = document.createElement('th');
      th.scope = 'row';
      th.textContent = String(value);
      const td = document.createElement('td');
      td.append(document.createElement('ul'));
      row.append(th, td);
      const after = Array.from(body.rows).find(function (r) {
        return Number(r.dataset.value) > value;
      });
      body.insertBefore(row, after || null);
      return row;
    }

    function showKept() {
      table.querySelectorAll('li.kept-word').forEach(function (li) { li.remove(); });
      table.querySelectorAll('tr.kept-only').forEach(function (tr) { tr.remove(); });
      study.kept().forEach(function (record) {
        const li = document.createElement('li');
        li.className = 'kept-word';
        li.dataset.word = record.word;
        const link = document.createElement('a');
        link.href = 'kept.html';
        link.textContent = record.word;
        const what = document.createElement('span');
        what.className = 'what';
        what.textContent = ' kept by you' + (record.note ? ': ' + record.note : '');
        li.append(link, what);
        rowOf(study.valueOf(record.word)).querySelector('ul').append(li);
      });
    }
    showKept();
    study.onChange(showKept);
  }

  // CSV as spreadsheets write it: a field with a comma, a quote or a line end is quoted, its
  // quotes doubled.
  function csvField(text) {
    return /[",\r\n]/.test(text) ? '"' + text.replace(/"/g, '""') + '"' : text;
  }

  function csvFields(line) {
    const fields = [];
    let at = 0;
    for (;;) {
      let field = '';
      if (line[at] === '"') {
        at += 1;
        for (;;) {
          const quote = line.indexOf('"', at);
          if (quote < 0) return null;
          field += line.slice(at, quote);
          at = quote + 1;
          if (line[at] !== '"') break;
          field += '"';
          at += 1;
        }
        if (at < line.length && line[at] !== ',') return null;
      } else {
        const comma = line.indexOf(',', at);
        field = line.slice(at, comma < 0 ? line.length : comma);
        at = comma < 0 ? line.length : comma;
      }
      fields.push(field);
      if (at >= line.length) return fields;
      at += 1;
    }
  }

  const CSV_HEAD = 'word,note,value';

  function exportCsv(list) {
    return [CSV_HEAD].concat(list.map(function (r) {
      return [r.word, r.note, String(study.valueOf(r.word))].map(csvField).join(',');
    })).join('\r\n') + '\r\n';
  }

  function exportLines(list) {
    return list.map(study.lineOf).join('\r\n') + (list.length ? '\r\n' : '');
  }

  // The records of an imported file, or the sentence naming its first bad line. A value that
  // is not the word's own is said; the word's own value is what counts.
  function readImport(text) {
    const lines = text.replace(/^\ufeff/, '').split(/\r\n|\n|\r/);
    const csv = lines[0].trim().toLowerCase() === CSV_HEAD;
    const records = [];
    const notes = [];
    for (let i = csv ? 1 : 0; i < lines.length; i++) {
      const n = i + 1;
      const line = lines[i];
      if (line.trim() === '') continue;
      let word;
      let note;
      let value;
      if (csv) {
        const fields = csvFields(line);
        if (!fields || fields.length !== 3) {
          return {fault: 'Line ' + n + ' is not a word, a note and a value separated by commas.'};
        }
        [word, note, value] = fields;
      } else {
        const parts = /^([^\t]+)\t+([^\t]*)\t+\.\s*(\S*)\s*$/.exec(line);
        if (!parts) {
          return {fault: 'Line ' + n + ' is not a word, a meaning and .VALUE separated by ' +
                  'TABs.'};
        }
        word = parts[1];
        note = study.noteOfMeaning(parts[2]);
        value = parts[3];
      }
      word = word.trim();
      if (word === '') return {fault: 'Line ' + n + ' has no word.'};
      if (word.length > window.atlasLetters.wordCharacters) {
        return {fault: 'Line ' + n + ': its word has ' + word.length + ' characters, and the ' +
                'program\u2019s word buffer holds ' + window.atlasLetters.wordCharacters + '.'};
      }
      if (!/^\s*\d+\s*$/.test(value)) {
        return {fault: 'Line ' + n + ': its value \u201c' + value + '\u201d is not a number.'};
      }
      const own = study.valueOf(word);
      if (Number(value) !== own) {
        notes.push('Line ' + n + ': ' + Number(value) + ' is not the value of ' + word +
                   '; its own value, ' + own + ', is kept.');
      }
      records.push({word: word, note: note.trim()});
    }
    return {records: records, notes: notes};
  }

  function setUpKeptPage(article) {
    const list = article.querySelector('.kept-list');
    const status = article.querySelector('.kept-status');
    const room = article.querySelector('.kept-room');
    const exported = article.querySelector('.kept-export');
    const importStatus = article.querySelector('.import-status');
    article.querySelector('.needs-script').hidden = true;
    article.querySelectorAll('section[hidden]').forEach(function (s) { s.hidden = false; });
    let urls = [];

    function download(text, name, what) {
      const url = URL.createObjectURL(new Blob([text], {type: 'text/plain'}));
      urls.push(url);
      const a = document.createElement('a');
      a.href = url;
      a.download = name;
      a.textContent = what;
      return a;
    }

    function show() {
      const kept = study.kept();
      const lines = study.programLines(kept);
      const left = study.roomLeft(kept);
      const inProgram = lines.filter(function (p) { return !p.fault; }).length;
      room.textContent = 'On veldran\u2019s page, before the program starts, the kept words ' +
        'that obey the dictionary\u2019s line rules are written after its own lines, their ' +
        'meanings marked as yours with \u201c*\u201d: its Word and Number searches then find ' +
        'them. ' + inProgram + ' of ' + kept.length + ' kept words go there; ' + left + ' of the ' +
        window.atlasLetters.line.roomBytes + ' bytes of room the dictionary window leaves are ' +
        'left (a line takes its length and one more). A word kept in another tab reaches the ' +
        'program when it starts again.';
      status.textContent = kept.length === 0 ? 'No word is kept yet.'
        : kept.length + (kept.length === 1 ? ' word is kept.' : ' words are kept.');
      list.replaceChildren();
      if (kept.length) {
        const table = document.createElement('table');
        table.className = 'kept-table';
        const caption = document.createElement('caption');
        caption.textContent = 'Your kept words in the order you kept them';
        const head = document.createElement('tr');
        const heads = ['Word', 'Value', 'Your note', 'In veldran\u2019s dictionary', 'Remove'];
        heads.forEach(function (h) {
          const th = document.createElement('th');
          th.scope = 'col';
          th.textContent = h;
          head.append(th);
        });
        const thead = document.createElement('thead');
        thead.append(head);
        const body = document.createElement('tbody');
        lines.forEach(function (p) {
          const row = document.createElement('tr');
          row.dataset.word = p.record.word;
          const word = document.createElement('th');
          word.scope = 'row';
          word.textContent = p.record.word;
          const value = document.createElement('td');
          const link = document.createElement('a');
          const v = study.valueOf(p.record.word);
          link.href = 'values.html#value-' + v;
          link.textContent = String(v);
          value.append(link);
          const note = document.createElement('td');
          note.textContent = p.record.note;
          const where = document.createElement('td');
          where.className = p.fault ? 'atlas-only' : 'in-program';
          if (p.fault) {
            where.textContent = p.sentence;
          } else {
            const code = document.createElement('code');
            code.textContent = p.line.replace(/\t/g, ' \u2192 ');
            where.append(code);
          }
          const actions = document.createElement('td');
          const remove = document.createElement('button');
          remove.type = 'button';
          remove.textContent = 'Remove';
          remove.setAttribute('aria-label', 'Remove ' + p.record.word);
          remove.addEventListener('click', function () { study.remove(p.record.word); });
          actions.append(remove);
          row.append(word, value, note, where, actions);
          body.append(row);
        });
        table.append(caption, thead, body);
        list.append(table);
      }
      urls.forEach(URL.revokeObjectURL);
      urls = [];
      exported.replaceChildren('Export: ', download(exportCsv(kept), 'kept-words.csv',
                                                    'as CSV'), ', or ',
                               download(exportLines(kept), 'kept-words.txt',
                                        'as lines of the dictionary'), '.');
    }

    function importText(text) {
      const read = readImport(text);
      if (read.fault) {
        importStatus.textContent = read.fault + ' Nothing was imported.';
        return;
      }
      const before = study.kept();
      for (const record of read.records) {
        const fault = study.keep(record.word, record.note, true);
        if (fault) {
          study.restore(before);
          study.changed();
          importStatus.textContent = fault + ' Nothing was imported.';
          return;
        }
      }
      study.changed();
      importStatus.textContent = read.records.length +
        (read.records.length === 1 ? ' word is imported.' : ' words are imported.') +
        (read.notes.length ? ' ' + read.notes.join(' ') : '');
    }

    article.querySelector('#kept-import').addEventListener('change', function (event) {
      const file = event.target.files[0];
      if (!file) return;
      file.text().then(importText);
      event.target.value = '';
    });
    article.querySelector('.kept-clear').addEventListener('click', function () {
      study.clearAll();
      importStatus.textContent = 'Every kept word is removed.';
    });
    show();
    study.onChange(show);
  }

  document.addEventListener('DOMContentLoaded', function () {
    if (!study) return;
    document.querySelectorAll('tr.name td.letters').forEach(function (cell) {
      cell.append(' ', study.actions(cell.closest('tr').dataset.letters));
    });
    const concordance = document.querySelector('article.values table.by-value');
    if (concordance) setUpConcordance(concordance);
    const kept = document.querySelector('article.kept');
    if (kept) setUpKeptPage(kept);
  });
})();
