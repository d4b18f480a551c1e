// The command ids of the ribbon, the File menu and the hidden commands of the start page.
#pragma once

namespace tessel {

enum CommandId : int {
    ID_ZOOM_IN = 32771,
    ID_ZOOM_OUT = 32772,
    ID_VIEW_DESIGNLIST = 32776,
    ID_VIEW_BACKCOLOR = 32777,
    ID_VIEW_BACKCOLOR_DEF = 32779,
    ID_STEP_PREV = 32794,
    ID_STEP_NEXT = 32795,
    ID_SETUP_RANGE = 32796,
    ID_EDIT_COPYPASTE = 32797,
    ID_DELETE_ONE = 32798,
    ID_DELETE_ALL = 32799,
    ID_MIRROR_VERTICAL = 32800,
    ID_MIRROR_HORIZONTAL = 32801,
    ID_ARRANGE_CENTER = 32802,
    ID_ARRANGE_CORNER = 32803,
    ID_ARRANGE_SEWINGORDER = 32804,
    ID_EDIT_ROTATE = 32805,
    ID_EDIT_COLORS = 32806,
    ID_EDIT_RESIZE = 32807,
    ID_NEW_EDIT_DESIGN = 32809,
    // Posted by the start page entries "Multiple Setting" and "Adjust Last Pattern Size".
    ID_START_MULTIPLE_SETTING = 32810,
    ID_START_ADJUST_LAST_PATTERN = 32811,
    ID_SELECT_LARGEIMAGE = 32815,
    ID_SELECT_KINDICON = 32816,
    ID_SELECT_FOLDER_UP = 32817,
    ID_SELECT_CLOSE = 32818,
    ID_INSERT_DESIGN = 32823,
    ID_SET_UNIT = 32824,
    ID_USB_WRITE = 32827,
    ID_DATA_COLOR_CUSTOM = 32828,
    ID_DESIGN_COLLECTION = 32830,
    // "Export..." of the File menu: the design "Write a Design" sends, as DST or EXP.
    ID_FILE_EXPORT = 32840,
    // The multiple-layout screen's stitches and hooping numbers over the quilt.
    ID_VIEW_STITCHES = 32850,
    // The multiple-layout screen's choice of the motif family its Next loads.
    ID_MOTIF_FAMILY = 32851,
    ID_FILE_NEW = 57600,
    ID_FILE_OPEN = 57601,
    ID_FILE_SAVE = 57603,
    ID_FILE_SAVE_AS = 57604,
    ID_FILE_PRINT_SETUP = 57606,
    ID_FILE_PRINT = 57607,
    ID_FILE_PRINT_DIRECT = 57608,
    ID_FILE_PRINT_PREVIEW = 57609,
    ID_FILE_MRU_FILE1 = 57616,
    ID_EDIT_UNDO = 57643,
    ID_EDIT_REDO = 57644,
    ID_APP_ABOUT = 57664,
    ID_APP_EXIT = 57665,
    ID_HELP = 57670,
    ID_VIEW_STATUS_BAR = 59393,
};

// The looks of the "Style" menu; 205 to 210 are older looks that the menu does not offer, and a
// stored 218 reads as 215.
enum LookId : int {
    ID_VIEW_APPLOOK_FIRST_OLD = 205,
    ID_VIEW_APPLOOK_LAST_OLD = 210,
    ID_VIEW_APPLOOK_OFF_2007_BLUE = 215,
    ID_VIEW_APPLOOK_OFF_2007_BLACK = 216,
    ID_VIEW_APPLOOK_OFF_2007_SILVER = 217,
    ID_VIEW_APPLOOK_OFF_2007_AQUA = 218,
    ID_VIEW_APPLOOK_WINDOWS_7 = 219,
};

// The recent-file list holds this many entries, with ids from ID_FILE_MRU_FILE1 on.
inline constexpr int kRecentFileCount = 8;

// What the shown screen, the frame or the application says of a command right now.
struct tagCommandState {
    bool enabled = false;
    bool checked = false;
};

}  // namespace tessel
