#pragma once
// Command ids of the menu items and toolbar buttons; the tooltip string table uses the same ids.
// Plain macros, so that the resource compiler reads this header too.

#define CmdOpen 401
#define CmdClose 402
#define CmdSave 403
#define CmdPageSetup 404
#define CmdPrint 405
#define CmdExport 406
#define CmdExit 407

#define CmdExportAccess 410
#define CmdExportRunsmith 411
#define CmdExportExcel 412
#define CmdExportHtml 413
#define CmdExportText 414
#define CmdExportXlsx 415

#define CmdBallByBall 420

#define CmdZoom150 431
#define CmdActualSize 432
#define CmdZoomIn 433
#define CmdZoomOut 434
#define CmdFirstPage 435
#define CmdNextPage 436
#define CmdPreviousPage 437
#define CmdLastPage 438

#define CmdFitWidth 439
#define CmdFitPage 440

#define CmdSwitchView 460
#define CmdChartsView 461
#define CmdDetailView 462
#define CmdSummaryView 463

#define CmdHelp 480
#define CmdAbout 481

// The File menu's recent files, the latest first, and the separator before them.
#define CmdRecentSeparator 489
#define CmdRecentFirst 490
#define CmdRecentLast 497

// Control ids of the main window's children.
#define StatusBarId 200
#define ToolbarId 2048
#define DisplayWindowId 2050

// Controls of the cancel-printing box.
#define CancelPrintTextId -1
#define CancelPrintButtonId 2
