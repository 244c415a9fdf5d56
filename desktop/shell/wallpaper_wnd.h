#pragma once

// The character's wallpapers: a borderless window over the whole screen that
// shows one picture of its slots tiled from the top left corner, or hides.
// It stays below every other window, never takes the focus and lets every
// click through to the desktop beneath, so it decorates the desktop without
// covering the user's work. Its pictures are borrowed from the resource
// library: it lets go of them (FreeSlots) before the library frees them.
// On an X server the server tiles the window's background itself; the
// program keeps no screen-sized picture of it.

#include <memory>
#include <vector>

#include <QBackingStore>
#include <QImage>
#include <QWindow>

class CResourceLibrary;
struct BmpImage;

class CWallPaperWnd final : public QWindow {
public:
    CWallPaperWnd();

    // Slots for the library's wallpapers, filled in the library's order, and
    // the library's default wallpaper selected (hidden without one).
    bool Load(const CResourceLibrary& library);

    // `count` empty slots; what was there before goes.
    void CreateSlots(int count);
    // The first empty slot takes the picture; false when none is left.
    bool AddImage(const BmpImage* picture);
    // Shows slot `index` over the whole screen; an index outside the slots
    // (-1 for instance) hides the window and gives false.
    bool Select(int index);
    // The slot holding the picture, or -1.
    int SlotOf(const BmpImage* picture) const;
    // The default wallpaper's slot, or hidden when there is no default.
    void ShowDefault();
    void FreeSlots();

    int Selected() const { return m_selected; }
    int SlotCount() const { return static_cast<int>(m_slots.size()); }

protected:
    void exposeEvent(QExposeEvent* event) override;

private:
    struct Slot {
        const BmpImage* picture = nullptr;
        QImage image;  // the picture in its own colours, made once
    };
    // Where the server cannot tile (another Qt platform): the tiles painted
    // here.
    void Paint();

    std::vector<Slot> m_slots;
    int m_selected = -1;
    const BmpImage* m_pDefault = nullptr;
    bool m_bServerTiles = false;
    std::unique_ptr<QBackingStore> m_pStore;
};

// A picture of the library as Qt draws it: 8-bit ones with their own colour
// table, 24-bit ones as they are. The image shares the picture's pixels.
QImage ImageOfPicture(const BmpImage& picture);
