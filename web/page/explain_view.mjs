// The input beside its explanation: each line of the input file with what
// --explain says it holds, and the run's warnings and notes at the lines
// they name.

// --explain's text by input line: Map line -> { text: [lines], flags:
// ['warning' | 'note'] }, and the lines that belong to no input line (the
// end of the file, the count of warnings).
export function explainByLine(text) {
  const byLine = new Map();
  const general = [];
  const entry = (n) => {
    if (!byLine.has(n)) byLine.set(n, { text: [], flags: [] });
    return byLine.get(n);
  };
  let current = null;
  for (const line of text.split('\n')) {
    if (!line) continue;
    const record = /^line (\d+): /.exec(line);
    if (record) {
      current = entry(Number(record[1]));
      current.text.push(line.slice(record[0].length));
      continue;
    }
    // "  warning: line 24, field ..." or "  note: line 1: columns ..."
    const flagged = /^\s+(warning|note): line (\d+)[,:]/.exec(line);
    if (flagged) {
      const e = entry(Number(flagged[2]));
      e.text.push(line.trim());
      e.flags.push(flagged[1]);
      continue;
    }
    if (/^\s/.test(line) && current) current.text.push(line.replace(/^ {2}/, ''));
    else general.push(line);
  }
  return { byLine, general };
}

// Columns a message names ("columns 41-48"), for marking them in the line.
export function columnsNamed(text) {
  const m = /columns (\d+)-(\d+)/.exec(text);
  return m ? [Number(m[1]), Number(m[2])] : null;
}

// One input line as a node, the named columns marked.
export function markedLine(doc, text, columns) {
  const span = doc.createElement('span');
  if (!columns) {
    span.textContent = text;
    return span;
  }
  const [from, to] = columns;
  const mark = doc.createElement('mark');
  mark.textContent = text.slice(from - 1, to).padEnd(Math.min(to - from + 1, 80), ' ');
  span.append(text.slice(0, from - 1).padEnd(from - 1, ' '), mark, text.slice(to));
  return span;
}

// Rows beyond this many are left to the download of the explanation: a
// page of hundreds of thousands of rows helps nobody.
export const MAX_ROWS = 5000;

// The table: line number, the input line, the explanation and the run's
// messages at that line. Rows with a warning or note are flagged.
export function renderExplain(table, inputText, explainText, runMessages) {
  const doc = table.ownerDocument;
  const { byLine, general } = explainByLine(explainText);
  const atLine = new Map();
  for (const m of runMessages) if (m.line) {
    if (!atLine.has(m.line)) atLine.set(m.line, []);
    atLine.get(m.line).push(m);
  }
  const lines = inputText.split('\n').map((l) => l.replace(/\r$/, ''));
  if (lines.length && lines[lines.length - 1] === '') lines.pop();
  const body = doc.createElement('tbody');
  const shown = Math.min(lines.length, MAX_ROWS);
  for (let i = 0; i < shown; ++i) {
    const n = i + 1;
    const row = doc.createElement('tr');
    row.dataset.line = String(n);
    row.id = `input-line-${n}`;
    const said = byLine.get(n);
    const messages = atLine.get(n) ?? [];
    const flags = new Set([...(said?.flags ?? []), ...messages.map((m) => m.kind)]);
    if (flags.size) row.className = ['flagged', ...flags].join(' ');
    const number = doc.createElement('td');
    number.className = 'num';
    number.textContent = String(n);
    const source = doc.createElement('td');
    source.className = 'source';
    const named = messages.map((m) => columnsNamed(m.text)).find(Boolean) ?? null;
    source.append(markedLine(doc, lines[i], named));
    const explanation = doc.createElement('td');
    explanation.className = 'explanation';
    explanation.textContent = said ? said.text.join('\n') : '';
    for (const m of messages) {
      const p = doc.createElement('div');
      p.className = `message ${m.kind}`;
      p.textContent = `${m.kind}: ${m.text}`;
      explanation.append(p);
    }
    row.append(number, source, explanation);
    body.append(row);
  }
  for (const old of [...table.tBodies]) old.remove();
  table.append(body);
  const notes = [...general];
  if (lines.length > shown) notes.unshift(`lines ${shown + 1} to ${lines.length} are not shown here (the explanation can be downloaded whole)`);
  return notes;
}
