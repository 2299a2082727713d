#!/usr/bin/python3
"""Exports matches with `stumpline xlsx` beside `stumpline xls` and reads the XLSX workbooks back
with readers nobody here wrote:
  openpyxl     every Scorecard cell against the Excel 2.x worksheet's cells (figures as numbers,
               the rest as the same texts), the look of the headings and rules, the page set-up,
               the tables and the charts, the document properties;
  pandas       read_excel of Batting and Balls against the loaded match: runs of every batsman,
               one Balls row per delivery, the Balls runs adding up to every innings total;
  libreoffice  headless conversion to CSV (the Scorecard as the Excel 2.x worksheet shows it) and
               to PDF (the Scorecard one page wide, every page with the match details);
  gnumeric     ssconvert's CSV of the Scorecard against the Excel 2.x worksheet.

usage: xlsx_read_back.py openpyxl|pandas|libreoffice|gnumeric STUMPLINE EXPORT_MATCHES WORK [SAMPLES]
"""
import csv
import glob
import json
import os
import re
import shutil
import subprocess
import sys
import zipfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import read_back  # noqa: E402  (the Excel 2.x worksheet's own cells, and the checks against the match)

FIGURE = re.compile(r"^[0-9]+(\.[0-9]+)?$")
RIGHT = 3
SHEETS = ["Scorecard", "Batting", "Bowling", "Fall of wickets", "Partnerships", "Balls", "Charts"]
TABLES = {"Batting": "Batting", "Bowling": "Bowling", "Fall of wickets": "FallOfWickets",
          "Partnerships": "Partnerships", "Balls": "Balls"}
check = read_back.check
failures = read_back.failures


def run(args, **kw):
    return subprocess.run(args, check=True, stdout=subprocess.PIPE, **kw).stdout


def is_figure(text, alignment):
    return alignment & 7 == RIGHT and FIGURE.match(text) is not None


def model_of(stumpline, match):
    return json.loads(run([stumpline, "json", match]).decode("utf-8"))


def ball_records(model):
    """Ball records of each held innings as its header counts them (the viewer holds 3000)."""
    counts = {}
    for inn in model["Innings"]:
        if inn.get("Held"):
            counts[inn["Number"]] = min(max(int(float(read_back.whole(inn["InningsHeader"][18]))), 0), 3000)
    return counts


def card_totals(cells):
    """The Total cell of every innings block of the Excel 2.x worksheet, in order."""
    return [int(cells[(r, 10)][0]) for (r, c), (text, _) in sorted(cells.items()) if c == 9 and text == "Total"]


def card_batting(cells):
    """Per innings block of the Excel 2.x worksheet its batting lines: position, name, runs."""
    blocks = []
    rows = sorted({r for r, _ in cells})
    text = lambda r, c: cells.get((r, c), ("", 0))[0]
    for r in rows:
        if text(r, 0) == "No." and text(r, 1) == "Batsman":
            lines = []
            r += 1
            while text(r, 9) != "Extras":
                # A row with no position is a note: a replacement, or those who did not bat.
                if text(r, 0):
                    lines.append((int(text(r, 0).rstrip(".")), text(r, 1), text(r, 10)))
                r += 1
            blocks.append(lines)
    return blocks


def read_with_openpyxl(path, cells, model):
    import openpyxl
    book = openpyxl.load_workbook(path)
    name = os.path.basename(path)
    check(book.sheetnames == SHEETS, "%s: sheets %s" % (name, book.sheetnames))
    sheet = book["Scorecard"]
    for (row, column), (text, alignment) in cells.items():
        cell = sheet.cell(row + 1, column + 1)
        where = "%s %s" % (name, cell.coordinate)
        if is_figure(text, alignment):
            check(isinstance(cell.value, (int, float)) and not isinstance(cell.value, bool) and
                  abs(cell.value - float(text)) < 1e-9, "%s: %r for the figure %r" % (where, cell.value, text))
            check(cell.number_format == ("0.0" if "." in text else "General"), "%s: format %s" % (where, cell.number_format))
        else:
            check((cell.value or "") == text, "%s: openpyxl reads %r, the Excel 2.x cell is %r" % (where, cell.value, text))
        check(cell.alignment.horizontal == ("right" if alignment & 7 == RIGHT else "left"), "%s: alignment" % where)
        check((cell.border.top.style is not None) == bool(alignment & 32), "%s: rule above" % where)
        check((cell.border.bottom.style is not None) == bool(alignment & 64), "%s: rule below" % where)
        check((cell.font.name, cell.font.sz) == ("Arial", 9), "%s: font %s %s" % (where, cell.font.name, cell.font.sz))
        heading = sheet.cell(row + 1, 1).value in ("No.", "Bowler", "FoW")
        title = bool(alignment & 32)
        label = row < 5 and column in (0, 8)
        check(bool(cell.font.b) == (heading or title or label), "%s: bold %s" % (where, cell.font.b))
    for line in sheet.iter_rows():
        for cell in line:
            if cell.value not in (None, "") and (cell.row - 1, cell.column - 1) not in cells:
                check(False, "%s %s: a cell the Excel 2.x worksheet has not" % (name, cell.coordinate))
    widths = {}
    for dimension in sheet.column_dimensions.values():
        for column in range(dimension.min, dimension.max + 1):
            widths[column] = dimension.width
    for column, width in enumerate([8, 18, 5, 5, 5, 5, 5, 5, 18, 18, 5], 1):
        got = widths.get(column)
        check(got is not None and abs(got - width) < 1, "%s: width of column %d is %s" % (name, column, got))
    check(sheet.freeze_panes == "A6", "%s: frozen panes at %s" % (name, sheet.freeze_panes))
    check_page_setup(book, name, model, cells)
    title = model["MatchInfo"][1].strip()
    check(book.properties.title == title, "%s: title %r" % (name, book.properties.title))
    # The scorer where the file names one, else where ball-by-ball data comes from.
    scorer = model["MatchInfo"][9].strip()
    author = scorer or ("Cricsheet" if "BallByBall" in model else None)
    check(book.properties.creator == author, "%s: author %r, wanted %r" % (name, book.properties.creator, author))
    check_column_names(book, name)
    check_charts(path, book, name, model)
    for sheet_name, table_name in TABLES.items():
        tables = book[sheet_name].tables
        check(list(tables.keys()) == [table_name], "%s: tables of %s are %s" % (name, sheet_name, list(tables.keys())))
        if table_name in tables:
            ref = tables[table_name].ref
            last = int(re.sub(r"^[A-Z]+[0-9]+:[A-Z]+", "", ref))
            check(last == max(book[sheet_name].max_row, 2), "%s: table %s covers %s" % (name, table_name, ref))
            check(tables[table_name].autoFilter is not None, "%s: table %s has no filter" % (name, table_name))


# Each sheet prints on A4 with the match in its header and page numbers below; the tables are one
# page wide with their headings on every page, landscape where wide.
LANDSCAPE = {"Scorecard": False, "Batting": True, "Bowling": True, "Fall of wickets": True,
             "Partnerships": False, "Balls": True, "Charts": True}


def check_page_setup(book, name, model, cells):
    title = model["MatchInfo"][1].strip().replace("&", "&&")
    for sheet in book.worksheets:
        where = "%s %s" % (name, sheet.title)
        setup = sheet.page_setup
        check(setup.paperSize in (9, "9"), "%s: paper %s" % (where, setup.paperSize))
        # A super over's column makes Partnerships too wide for a portrait page.
        wide = sheet.title == "Partnerships" and any(
            inn["InnSuperOver"] for inn in model.get("BallByBall", {}).get("Innings", []))
        wanted = "landscape" if LANDSCAPE[sheet.title] or wide else "portrait"
        check(setup.orientation == wanted, "%s: %s, wanted %s" % (where, setup.orientation, wanted))
        check(title in sheet.oddHeader.center.text, "%s: header %r" % (where, sheet.oddHeader.center.text))
        check(sheet.oddHeader.left.text == "&A", "%s: the header does not name the sheet" % where)
        check(sheet.oddFooter.center.text == "Page &P of &N", "%s: footer %r" % (where, sheet.oddFooter.center.text))
        fitted = sheet.sheet_properties.pageSetUpPr is not None and sheet.sheet_properties.pageSetUpPr.fitToPage
        breaks = [b.id for b in sheet.row_breaks.brk]
        if sheet.title in TABLES:
            # A missing fitToWidth is the file format's default of 1.
            check(fitted and setup.fitToWidth in (None, 1, "1") and setup.fitToHeight in (0, "0"),
                  "%s: not fitted one page wide" % where)
            check(sheet.print_title_rows == "$1:$1", "%s: print titles %s" % (where, sheet.print_title_rows))
        elif sheet.title == "Scorecard":
            # Excel ignores page breaks on a fitted sheet: the card prints at a scale instead.
            check(not fitted and 40 <= int(setup.scale or 100) <= 100, "%s: scale %s" % (where, setup.scale))
            # The result and the officials under the details, above the first innings.
            first = min([r for (r, c), (text, alignment) in cells.items() if c == 0 and alignment == 35] or [1 << 20])
            under = max([r - 4 for r, c in cells if 5 <= r < first and c in (0, 8)] or [0])
            wanted = "$1:$%d" % (5 + under)
            check(sheet.print_title_rows == wanted, "%s: print titles %s, wanted %s" % (where, sheet.print_title_rows, wanted))
            # A break falls only just above an innings, at its rule.
            starts = sorted(r for (r, c), (text, alignment) in cells.items() if c == 0 and alignment == 35)
            check(all(b in starts for b in breaks), "%s: breaks %s, innings from rows %s" % (where, breaks, starts))
        else:
            held = len(ball_records(model))
            # The data's heading row, under the charts, atop every page of the data.
            heading = next(r for r in range(1, sheet.max_row + 1) if sheet.cell(r, 1).value == "Over")
            check(not fitted and sheet.print_title_rows == "$%d:$%d" % (heading, heading),
                  "%s: fitted, or print titles %s, not the data's headings in row %d" % (
                      where, sheet.print_title_rows, heading))
            check(len(breaks) == (held + 1 if held else 0), "%s: %d breaks for %d charts" % (where, len(breaks), held + 1))


def check_column_names(book, name):
    """No two columns of a sheet share a heading (pandas would rename one "X.1")."""
    for sheet_name in TABLES:
        headings = [c.value for c in book[sheet_name][1]]
        check(len(set(headings)) == len(headings), "%s %s: headings repeat: %s" % (name, sheet_name, headings))
    charts = book["Charts"]
    row = next((r for r in range(1, charts.max_row + 1) if charts.cell(r, 1).value == "Over"), None)
    if row is not None:
        headings = [c.value for c in charts[row] if c.value is not None]
        check(len(set(headings)) == len(headings), "%s Charts: headings repeat: %s" % (name, headings))


def chart_texts(path):
    """Per chart of the workbook its title and its series' names, as the chart XML holds them."""
    found = []
    with zipfile.ZipFile(path) as z:
        for part in sorted(n for n in z.namelist() if re.match(r"xl/charts/chart[0-9]+\.xml$", n)):
            xml = z.read(part).decode("utf-8")
            title = xml.split("<c:title>")[1].split("</c:title>")[0] if "<c:title>" in xml else ""
            series = [re.sub(r"<[^>]+>", "", ser.split("<c:tx>")[1].split("</c:tx>")[0])
                      for ser in re.findall(r"<c:ser>(.*?)</c:ser>", xml, re.S) if "<c:tx>" in ser]
            found.append(("".join(re.findall(r"<a:t>([^<]*)</a:t>", title)), series))
    return found


def check_charts(path, book, name, model):
    held = [inn for inn in model["Innings"] if inn.get("Held")]
    charts = chart_texts(path)
    check(len(charts) == (len(held) + 1 if held else 0), "%s: %d charts for %d innings" % (name, len(charts), len(held)))
    titles = [title for title, _ in charts]
    check(len(set(titles)) == len(titles), "%s: chart titles repeat: %s" % (name, titles))
    if not held:
        return
    # Every innings its runs-per-over chart, titled and named by the innings; the worm names them all.
    names = [title[:-len(": runs per over")] for title in titles[:-1]]
    check(all(t.endswith(": runs per over") for t in titles[:-1]) and titles[-1] == "Score at the end of each over",
          "%s: chart titles %s" % (name, titles))
    check(all(re.match(r"^.+, (1st innings|2nd innings|super over)$", n) for n in names), "%s: innings names %s" % (name, names))
    check([series for _, series in charts[:-1]] == [[n] for n in names] and charts[-1][1] == names,
          "%s: series %s for innings %s" % (name, [series for _, series in charts], names))



def deliveries(match):
    """The deliveries of each innings a Cricsheet match shows, its super overs after its own; None for a handheld file."""
    if not match.endswith(".json"):
        return None
    with open(match, encoding="utf-8") as f:
        innings = json.load(f)["innings"]
    shown = [i for i in innings if not i.get("super_over")] + [i for i in innings if i.get("super_over")]
    return [sum(len(o["deliveries"]) for o in i.get("overs", [])) for i in shown[:4]]


def read_with_pandas(path, cells, model, real, match):
    import pandas
    name = os.path.basename(path)
    batting = pandas.read_excel(path, sheet_name="Batting")
    balls = pandas.read_excel(path, sheet_name="Balls")
    held = [inn for inn in model["Innings"] if inn.get("Held")]
    blocks = card_batting(cells)
    check(len(blocks) == len(held), "%s: %d batting blocks for %d innings" % (name, len(blocks), len(held)))
    for inn, card in zip(held, blocks):
        lines = batting[batting["Innings"] == inn["Number"]]
        check(len(lines) == len(card), "%s: innings %d has %d batting rows for %d on the card" % (
            name, inn["Number"], len(lines), len(card)))
        for (_, line), (position, batsman, runs) in zip(lines.iterrows(), card):
            bat = inn["Batting"][position - 1]
            check(line["Batsman"] == batsman == bat["BatName"] and int(line["No."]) == position and
                  str(int(line["Runs"])) == runs.strip("()") == read_back.whole(bat["BatRuns"]),
                  "%s: innings %d batsman %s reads %s %s" % (name, inn["Number"], batsman, line["Batsman"], line["Runs"]))
    counts = ball_records(model)
    # One row per delivery: the records that carry one on (byes run off a no-ball, a second
    # wicket) join its row; penalty runs awarded outside the overs have a row without a bowler.
    delivered = deliveries(match)
    for number, count in counts.items():
        rows = balls[balls["Innings"] == number]
        bowled = int(rows["Bowler"].notna().sum())
        check(len(rows) <= count and (delivered is None or bowled == delivered[number - 1]),
              "%s: innings %d has %d Balls rows, %d with a bowler, for %d ball records and %s deliveries" % (
                  name, number, len(rows), bowled, count, delivered and delivered[number - 1]))
    runs = [int(balls[balls["Innings"] == number]["Runs"].sum()) for number in counts]
    # The made-up test matches have ball records that need not add up to their cards; real ones do.
    if real:
        check(runs == card_totals(cells), "%s: Balls runs %s, innings totals %s" % (name, runs, card_totals(cells)))
    kinds = ["Wides", "No-balls", "Byes", "Leg-byes", "Other extras"]
    check(not balls[kinds].isna().any().any(), "%s: an extras cell of Balls is empty, not 0" % name)
    parts = balls["Off bat"] + balls[kinds].sum(axis=1)
    check((parts == balls["Runs"]).all(), "%s: Balls runs are not off the bat plus extras" % name)
    check_column_types(path, name)
    check_overs(path, name, real)
    check_super_overs(path, name, model)


def check_deliveries(path, name, match):
    """A Cricsheet match's Balls sheet: a row with a bowler for every delivery of each innings shown."""
    import pandas
    balls = pandas.read_excel(path, sheet_name="Balls")
    for number, count in enumerate(deliveries(match), 1):
        bowled = int(balls[(balls["Innings"] == number) & balls["Bowler"].notna()].shape[0])
        check(bowled == count, "%s: innings %d has %d Balls rows with a bowler for %d deliveries" % (
            name, number, bowled, count))


def check_super_overs(path, name, model):
    """Every row of a super over says so in the tables' last column, which only such a match has."""
    import pandas
    super_overs = {inn["Number"] for inn in model.get("BallByBall", {}).get("Innings", []) if inn["InnSuperOver"]}
    for sheet in TABLES:
        table = pandas.read_excel(path, sheet_name=sheet)
        if not super_overs:
            check("Super over" not in table.columns, "%s %s: a Super over column without a super over" % (name, sheet))
            continue
        marked = table["Super over"] == "super over"
        check(list(table.columns)[-1] == "Super over" and (marked == table["Innings"].isin(super_overs)).all(),
              "%s %s: super overs %s marked on innings %s" % (name, sheet, sorted(super_overs),
                                                              sorted(set(table[marked]["Innings"]))))


# The columns that hold figures, which pandas must read as numbers (an empty cell is NaN in a
# float column), and the texts beside them.
FIGURES = {
    "Batting": ["Innings", "No.", "Runs", "Balls", "Minutes", "Fours", "Sixes", "Strike rate", "Carried on at"],
    "Bowling": ["Innings", "No.", "Balls", "Maidens", "Runs", "Wickets", "Wides", "No-balls", "Economy"],
    "Fall of wickets": ["Innings", "Wicket", "Score", "Balls", "Stand", "Stand balls"],
    "Partnerships": ["Innings", "Wicket", "Runs", "Balls"],
    "Balls": ["Innings", "Over", "Ball", "Off bat", "Wides", "No-balls", "Byes", "Leg-byes", "Other extras", "Runs",
              "Wicket", "Score"],
}
TEXTS = {"Bowling": ["Overs"], "Fall of wickets": ["Retired", "Over"], "Balls": ["Over.ball"]}


def check_column_types(path, name):
    import openpyxl
    import pandas
    book = openpyxl.load_workbook(path, read_only=True)
    for sheet, columns in FIGURES.items():
        table = pandas.read_excel(path, sheet_name=sheet)
        check(not any(str(c).endswith(".1") for c in table.columns), "%s %s: renamed columns %s" % (name, sheet, list(table.columns)))
        for column in columns if len(table) else []:  # an empty table has no types
            kind = table[column].dtype.kind if column in table else "missing"
            check(kind in "iuf", "%s %s: %s reads as %s" % (name, sheet, column, kind))
        # pandas takes "14.4" for a number; the cells themselves must be texts.
        rows = list(book[sheet].iter_rows(values_only=True))
        for column in TEXTS.get(sheet, []):
            k = rows[0].index(column) if column in rows[0] else None
            check(k is not None and all(isinstance(r[k], str) for r in rows[1:] if r[k] is not None),
                  "%s %s: %s is not text" % (name, sheet, column))


def check_overs(path, name, real):
    """Overs written "14.4" the same way on Balls and Fall of wickets, with the balls they stand for."""
    import pandas
    texts = {"Over.ball": str, "Over": str, "Overs": str}
    balls = pandas.read_excel(path, sheet_name="Balls", dtype={"Over.ball": str})
    fow = pandas.read_excel(path, sheet_name="Fall of wickets", dtype=texts)
    bowling = pandas.read_excel(path, sheet_name="Bowling", dtype=texts)
    joined = balls["Over"].astype(str) + "." + balls["Ball"].astype(str)
    check((joined == balls["Over.ball"]).all(), "%s: Over.ball is not Over and Ball" % name)
    for _, w in fow[fow["Wicket"].notna()].iterrows():
        ball = balls[(balls["Innings"] == w["Innings"]) & (balls["Wicket"] == w["Wicket"])]
        check(len(ball) == 0 or ball.iloc[0]["Over.ball"] == w["Over"],
              "%s: innings %d wicket %d fell at %s, Balls says %s" % (
                  name, w["Innings"], w["Wicket"], w["Over"], list(ball["Over.ball"])))
    check(fow["Retired"].isna().all() or set(fow["Retired"].dropna()) == {"retired"}, "%s: Retired marks" % name)
    check(fow[fow["Retired"].notna()]["Wicket"].isna().all(), "%s: a retirement has a wicket number" % name)
    # The stands of a real innings take every ball faced in it between them (every delivery but a
    # wide), a bowler's balls after he took over in mid-over too, and every run but the penalty
    # runs awarded outside the overs (the rows without a bowler).
    stands = pandas.read_excel(path, sheet_name="Partnerships")
    for innings, inns in balls.groupby("Innings") if real else []:
        delivered = inns[inns["Bowler"].notna()]
        faced = int((delivered["Wides"] == 0).sum())
        inn_stands = stands[stands["Innings"] == innings]
        check(int(inn_stands["Balls"].sum()) == faced,
              "%s: innings %d: the stands' balls are not the %d faced" % (name, innings, faced))
        check(int(inn_stands["Runs"].sum()) == int(delivered["Runs"].sum()),
              "%s: innings %d: the stands' runs are not the %d of the deliveries" % (
                  name, innings, int(delivered["Runs"].sum())))
    # Real matches' bowlers bowl the balls the records hold; where every over but the last has six
    # (umpires miscount now and then), the overs, as balls, add up to them.
    for innings, spells in bowling.groupby("Innings") if real else []:
        overs = sum(int(o.split(".")[0]) * 6 + int((o.split(".") + ["0"])[1]) for o in spells["Overs"])
        inns = balls[balls["Innings"] == innings]
        legal = int(inns.groupby("Over")["Ball"].max().sum())  # each over's last ball is its count
        check(spells["Balls"].sum() == legal, "%s: innings %d: Bowling has %d balls, Balls %d" % (
            name, innings, spells["Balls"].sum(), legal))
        per_over = inns.groupby("Over")["Ball"].max()
        # A last over short of six that the figures still count whole is the data's own miscount.
        part_over = any(not o.endswith(".0") for o in spells["Overs"])
        six = len(per_over) > 0 and (per_over.iloc[:-1] == 6).all() and (per_over.iloc[-1] == 6 or part_over)
        check(overs == spells["Balls"].sum() or not six,
              "%s: innings %d bowled %s overs as %d balls" % (name, innings, list(spells["Overs"]), spells["Balls"].sum()))


def convert(tool_args, work, paths, ending, env):
    out = os.path.join(work, ending)
    os.makedirs(out, exist_ok=True)
    run(tool_args + ["--outdir", out] + paths, env=env, stderr=subprocess.DEVNULL)
    return [os.path.join(out, os.path.splitext(os.path.basename(p))[0] + "." + ending) for p in paths]


def compare_csv(path, reader, grid, cells):
    """The Scorecard as a CSV against the Excel 2.x worksheet's texts."""
    rows = max(r for r, _ in cells) + 1
    for row in range(max(rows, len(grid))):
        line = grid[row] if row < len(grid) else []
        for column in range(max(11, len(line))):
            got = line[column] if column < len(line) else ""
            expected = cells.get((row, column), ("", 0))[0]
            check(got == expected, "%s %s%d: %s shows %r, the Excel 2.x cell is %r" % (
                os.path.basename(path), chr(65 + column), row + 1, reader, got, expected))


def read_with_libreoffice(paths, work, all_cells):
    env = dict(os.environ, HOME=work)
    soffice = ["soffice", "--headless", "--norestore", "-env:UserInstallation=file://" + os.path.join(work, "lo-profile")]
    csvs = convert(soffice + ["--convert-to", "csv:Text - txt - csv (StarCalc):44,34,76,1"], work, paths, "csv", env)
    for path, csv_path in zip(paths, csvs):
        with open(csv_path, encoding="utf-8", newline="") as f:
            compare_csv(path, "LibreOffice", list(csv.reader(f)), all_cells[path])
    pdfs = convert(soffice + ["--convert-to", "pdf"], work, paths, "pdf", env)
    for path, pdf in zip(paths, pdfs):
        check_scorecard_pdf(path, pdf)
    return pdfs


# The Test's workbook (1,875 balls, four innings) prints on this many A4 pages at most: 2 of the
# score-card, one for each of four tables, 25 of balls, 5 of charts and 3 of their data (39 in
# LibreOffice 7.4).
TEST_PAGES = 42
BOWLING_HEADING = re.compile(r"^\s*Bowler\s.*\bWd\s+NB\s+Ov\s+Md\s+Ru\s+Wi\s*$")


def check_scorecard_pdf(path, pdf):
    """Every page of the workbook's PDF on A4 with its sheet named in the header. The Scorecard
    one page wide, the match details (the print titles) heading every page, and each innings
    whole on a page: as many batting headings as bowling ones, each whole. Each chart whole on a
    page of its own."""
    name = os.path.basename(path)
    info = run(["pdfinfo", pdf]).decode()
    check("595.3" in info and "841.8" in info, "%s: the PDF pages are not A4" % name)
    pages = run(["pdftotext", "-layout", pdf, "-"]).decode("utf-8").split("\f")
    pages = [p for p in pages if p.strip()]
    sheet_of = [next((s for s in SHEETS if p.lstrip().startswith(s)), None) for p in pages]
    check(None not in sheet_of, "%s: pages without their sheet's name: %s" % (name, sheet_of))
    if name.startswith("test-1249875"):
        check(len(pages) <= TEST_PAGES, "%s: %d pages, more than %d" % (name, len(pages), TEST_PAGES))
    scorecard = [p for p, s in zip(pages, sheet_of) if s == "Scorecard"]
    check(len(scorecard) >= 1, "%s: no Scorecard page in the PDF" % name)
    for number, page in enumerate(scorecard, 1):
        lines = page.splitlines()
        check(any("Match:" in l and "Umpire 1:" in l for l in lines),
              "%s: Scorecard page %d is not one page wide" % (name, number))
        batting = [l for l in lines if "How Out" in l]
        bowling = [l for l in lines if re.search(r"\bWd\s+NB\b", l)]
        check(all(re.match(r"^\s*No\.\s+Batsman\s+In\s+Out.*How Out\s+Bowler\s+Runs\s*$", l) for l in batting) and
              all(BOWLING_HEADING.match(l) for l in bowling) and len(batting) == len(bowling),
              "%s: Scorecard page %d splits an innings: %d batting, %d bowling headings" % (
                  name, number, len(batting), len(bowling)))
    titles = [re.findall(r"\S.*: runs per over|Score at the end of each over", p) for p, s in zip(pages, sheet_of)
              if s == "Charts"]
    check(all(len(t) <= 1 for t in titles), "%s: two charts on a page: %s" % (name, [t for t in titles if len(t) > 1]))


def read_with_gnumeric(paths, work, all_cells):
    for path in paths:
        out = os.path.join(work, os.path.splitext(os.path.basename(path))[0] + ".gnumeric.csv")
        # Cells as Gnumeric shows them, in their number formats.
        run(["ssconvert", "--export-type=Gnumeric_stf:stf_assistant", "-O", "sheet=Scorecard separator=, format=preserve", path, out],
            stderr=subprocess.DEVNULL,
            env=dict(os.environ, HOME=work))
        with open(out, encoding="utf-8", newline="") as f:
            compare_csv(path, "ssconvert", list(csv.reader(f)), all_cells[path])


def check_officials_and_targets(path, name, match):
    """The referee and the reserve umpire under the details, and each chasing innings' target at
    the right end of its title row, as the match's JSON gives them."""
    import openpyxl
    with open(match, encoding="utf-8") as f:
        source = json.load(f)
    sheet = openpyxl.load_workbook(path)["Scorecard"]
    officials = source["info"].get("officials", {})
    rows = {sheet.cell(r, 1).value: r for r in range(6, 9)}
    rows.update({sheet.cell(r, 9).value: r for r in range(6, 9)})
    for label, column, people in (("Referee:", 2, "match_referees"), ("Reserve umpire:", 10, "reserve_umpires")):
        wanted = ", ".join(officials.get(people, [])) or None
        got = sheet.cell(rows[label], column).value if label in rows else None
        check(got == wanted, "%s: %s %r, the data names %r" % (name, label, got, wanted))
    titles = [r for r in range(1, sheet.max_row + 1) if sheet.cell(r, 1).border.top.style is not None]
    played = [i for i in source["innings"] if not i.get("super_over")] + \
        [i for i in source["innings"] if i.get("super_over")]
    for row, innings in zip(titles, played):
        target = innings.get("target", {}).get("runs")
        if target:
            note = sheet.cell(row, 11).value or ""
            check(note.startswith("Target %d " % target), "%s K%d: %r for a target of %d" % (name, row, note, target))


def main():
    reader, stumpline, export_matches, work = sys.argv[1:5]
    # The handheld samples and the real ball-by-ball matches behind them.
    samples = sorted(glob.glob(os.path.join(sys.argv[5], "*.pdb")) + glob.glob(os.path.join(sys.argv[5], "matches", "*.json"))) \
        if len(sys.argv) > 5 else []
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    run([export_matches, work])
    matches = sorted(glob.glob(os.path.join(work, "*.pdb"))) + samples
    books = []
    for match in matches:
        stem = os.path.join(work, os.path.basename(match).replace(".", "-"))
        run([stumpline, "xls", match, "-o", stem + ".xls"])
        run([stumpline, "xlsx", match, "-o", stem + ".xlsx"])
        books.append((match, stem + ".xlsx", read_back.written_cells(stem + ".xls")))
    all_cells = {x: c for _, x, c in books}
    if reader == "libreoffice":
        read_with_libreoffice([x for _, x, _ in books], work, all_cells)
    elif reader == "gnumeric":
        read_with_gnumeric([x for _, x, _ in books], work, all_cells)
    for match, xlsx, cells in books:
        model = model_of(stumpline, match)
        if reader == "openpyxl":
            read_with_openpyxl(xlsx, cells, model)
            if match.endswith(".json"):
                check_officials_and_targets(xlsx, os.path.basename(xlsx), match)
        elif reader == "pandas":
            read_with_pandas(xlsx, cells, model, match in samples, match)
    for message in failures[:40]:
        print(message)
    print("%s: %d workbooks, %d Scorecard cells, %d failures" % (
        reader, len(books), sum(len(c) for _, _, c in books), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
