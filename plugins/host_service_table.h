#pragma once

/* The interface between the desktop program `pip` and its plug-ins: the
 * table of host functions a plug-in receives in `on`, the message record it
 * sees in `onPTMsg`, and the exports the host looks for. Host and plug-ins
 * both include this header; a plug-in links nothing else of the host.
 * Strings passed across are borrowed for the call; the table lives as long as
 * the host runs; a message is valid only during the call. */

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Message numbers of the record (the keyboard's, as plug-ins know them). */
enum {
    kPlugInKeyDown = 0x0100,
    kPlugInKeyUp = 0x0101,
    kPlugInSysKeyDown = 0x0104,
    kPlugInSysKeyUp = 0x0105
};

/* Modifier keys held when the message was made. */
enum {
    kPlugInCtrl = 1,
    kPlugInShift = 2,
    kPlugInAlt = 4
};

/* Menu flags of tray items. */
enum {
    kPlugInMenuChecked = 0x0008,
    kPlugInMenuSeparator = 0x0800
};

/* A key message: the virtual-key code is the upper-case letter or the digit
 * for those keys, 0x60 + digit for the keypad's digits. */
typedef struct PlugInMessage {
    uint32_t message;
    uint32_t virtualKey;
    uint32_t modifiers;
} PlugInMessage;

/* A window of the host, or null. The main window (GetMainWindow) is its X
 * window id, which a plug-in may ask to close as the desktop would; any other
 * window is opaque. */
typedef void* PlugInWindow;

typedef struct HostServiceTable {
    void* (*AddMenuItem)(const char* plugIn, short ownerId, const char* caption, unsigned flags);
    void (*SetMenuItem)(const char* plugIn, short ownerId, const char* caption, unsigned flags);
    void (*RequestAction)(const char* action);
    /* Copies the loaded definition file's path with its terminator, at most
     * `size` bytes (cut short and still terminated); gives the length + 1
     * that the whole path needs. */
    unsigned (*GetDataFilePath)(char* buffer, unsigned size);
    /* Writes "5.1" and its terminator (4 bytes); gives 4. */
    unsigned (*GetDataVersion)(char* buffer);
    int (*GetCharacterPosition)(int* x, int* y);
    PlugInWindow (*GetMainWindow)(void);
    int (*ChangeFrameStep)(int op);
    double (*ChangeScreenScale)(int op);
    void (*SetFollowCursor)(int on);
    void (*SetActive)(int on);
    PlugInWindow (*GetCharacterWindow)(void);
} HostServiceTable;

/* The exports, by name. */
typedef int (*PlugInOn)(const HostServiceTable* table);
typedef int (*PlugInOff)(void);
typedef int (*PlugInOnIdle)(void);
typedef int (*PlugInOnActivate)(unsigned state, PlugInWindow other, int minimized);
typedef int (*PlugInOnPTMsg)(const PlugInMessage* message);
typedef void (*PlugInOnMenu)(short ownerId);
/* What a "PlugIn" motion event calls: any export of this form, by name. */
typedef int (*PlugInEventExport)(int argument);

#ifdef __cplusplus
}
#endif
