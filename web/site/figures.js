// The page's figures as the core gives them, as tables a screen reader walks cell by cell: a
// caption each, column heads, and the result in a paragraph after them.
export function figureElements(figures) {
  const made = figures.tables.map(({ caption, heads, rows }) => {
    const table = document.createElement('table');
    table.createCaption().textContent = caption;
    const head = table.createTHead().insertRow();
    for (const text of heads) {
      const cell = document.createElement('th');
      cell.scope = 'col';
      cell.textContent = text;
      head.append(cell);
    }
    const body = table.createTBody();
    for (const cells of rows) {
      const row = body.insertRow();
      for (const text of cells) row.insertCell().textContent = text;
    }
    return table;
  });
  if (figures.result !== '') {
    const result = document.createElement('p');
    result.textContent = figures.result;
    made.push(result);
  }
  return made;
}
