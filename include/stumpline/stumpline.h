#pragma once
// Stumpline's core as a library: the bytes of a match file in, values out, devices passed in.
// It keeps nothing from one call to the next and calls no platform, so two matches can be opened,
// drawn and written at once on two threads. Everything is in namespace stumpline.
//
//   stumpline::OpenedMatch opened = stumpline::OpenMatchBytes("final.json", bytes);
//   if (!opened.Opened()) tell(stumpline::RefusalMessage(opened.Result));
//   for (const stumpline::Notice& notice : opened.Notices) tell(notice.Text);
//   const stumpline::MatchData& match = *opened.Match;  // the model with its derived figures
//   stumpline::ViewPlan plan = stumpline::BuildPagePlan(match, stumpline::ViewKind::Summary);
//   for (int32_t page = 1; page <= plan.PageCount; ++page)
//       stumpline::ComposePaperPage(match, plan, device, page);  // device: a PageDevice of yours
//   std::string xls = stumpline::WorkbookBytes(match);
//   stumpline::XlsxBytes xlsx = stumpline::XlsxWorkbookBytes(match, created);
//   std::string json = stumpline::MatchJson(match, opened.Result.Length);
//
// Every output is given as a value; writing it to a file is the caller's. (Outside Linux,
// libxlsxwriter assembles the XLSX in temporary files of the system's, gone as it closes them.)

#include <stumpline/ComposePage.h>     // ComposePage, ComposePaperPage, SheetTitle
#include <stumpline/MatchData.h>       // the model: MatchData, its innings, batsmen, bowlers and balls
#include <stumpline/MatchFileKind.h>   // TooLargeProblem: a file refused by its length before it is read
#include <stumpline/MatchJson.h>       // MatchJson
#include <stumpline/Notice.h>          // Notice: what an open tells the user
#include <stumpline/OpenMatchBytes.h>  // OpenMatchBytes, OpenedMatch, RefusalMessage
#include <stumpline/PageDevice.h>      // PageDevice: what a page is drawn on
#include <stumpline/PagePlan.h>        // BuildPagePlan, ViewPlan, ViewKind
#include <stumpline/Paper.h>           // the A4 sheet and its printable area
#include <stumpline/Scoring.h>         // ReplayScoring, ReadScoringFile, DeriveScoring: a match scored ball by ball
#include <stumpline/WorkbookBytes.h>   // WorkbookBytes: the Excel 2.x worksheet
#include <stumpline/XlsxWorkbook.h>    // XlsxWorkbookBytes: the XLSX workbook
#include <stumpline/version.h>         // STUMPLINE_VERSION and its parts
