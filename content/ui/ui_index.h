#pragma once

// Every picture the game's windows ask for, and where it goes.
//
// Compiled in (game/resources): ":/bitmaps/<name>.bmp", 24-bit bottom-up BMP;
// ":/icons/<number>.png", RGBA. In the game folder: "2d/<name>.qd", BMP bytes.
// Image and mask pairs: the image is black outside the shape (its colours
// premultiplied by coverage), the mask white outside and black inside, grey
// on the soft edge; every mask pixel that is not pure white is a hit.
//
// number / name        what                                         size      used by
// -------------------- -------------------------------------------- --------- ------------------------------
// 249                  menu panel background                        156 x 452 menu panel (dialog 134)
// m_s_b_in .. m_s_mmr  18 tab pictures, 2d/, one per pets and tab   137 x 225 menu panel, at (9,8)
//   (names and what each shows: kTabPictureNames below)
// M_ESAAGE U/D/X       feed (snack dialog)      "點心"               124 x 26  panel (16,238)
// M_ESAIRE U/D/X       food refill              "正餐"               124 x 26  panel (15,268)
// M_CLEAN  U/D/X       clean                    "打掃"               124 x 26  panel (15,298)
// M_SHOP   U/D/X       shop                     "商店"               124 x 26  panel (15,328)
// M_LAYOUT U/D/X       layout                   "配置"               124 x 26  panel (15,358)
// M_OPTION U/D/X       options                  "設定"               124 x 26  panel (15,388)
// M_EXIT   U/D/X       exit                     "結束"               124 x 26  panel (15,418)
// M_WALK1/2 U/D/X      walk, first/second set   "散步"               100 x 24  panel (28,145)
// M_RETURN1/2 U/D/X    take back, first/second  "回籠子"             100 x 24  panel (28,145)
// M_DATA1/2 U/D/X      data sheet, first/second "資料"               100 x 24  panel (28,172)
// M_SEND1/2 U/D/X      give away, first/second  "送人"               100 x 24  panel (28,199)
//   (first set: the blue look of a male's tab; second set: the pink look)
// 174                  cage dialog background                       314 x 442 cage dialog (dialog 130)
// 233 270 255 236      cage icons 0..7, not current (wood roof)      76 x 80  cage dialog, cage positions
// 183 307 263 282
// 234 271 257 237      cage icons 0..7, current (red roof)           76 x 80  cage dialog, cage positions
// 185 306 262 281        (185 also gives the cage icon size)
// 180 / 320            hamster icon, male: image / mask              34 x 34  cage dialog slots, waiting row
// 179 / 321            hamster icon, other sexes: image / mask       34 x 34  cage dialog
// 325 / 320            male hamster out walking (pale), same mask    34 x 34  cage dialog, its cage slot
// 324 / 321            other hamster out walking, same mask          34 x 34  cage dialog
// 182 / 322            baby icon: image / mask                       16 x 14  cage dialog, under each cage
// C_MOVE U/D/X         close the cage dialog    "關閉"                72 x 26  cage dialog (85,406)
// C_LOAD U/D/X         import a hamster file    "讀取"                72 x 26  cage dialog (166,406)
// 143 / 142            toggle "Main", off / on image  "選單"          68 x 34  main frame (319,430), small
// 256 / 251            toggle "Main", off / on mask                   68 x 34    layout stretches to 34 x 17
// 141 / 140            toggle "Cage", off / on image  "籠子"          68 x 34  main frame (391,430)
// 252 / 254            toggle "Cage", off / on mask                   68 x 34
// 215                  shop background                              300 x 440 shop (dialog 241)
// 214 217 218 219      the shopkeeper's faces 1..7: smiling,         89 x 112 shop, at (17,32)
// 220 221 222            laughing, winking, delighted, surprised, troubled, sorry
// S_UE S_SITA U/D/X    previous / next comment   "上" "下"            38 x 24  shop (128,156) (170,156)
// S_PIPU   U/D/X       hamsters                  "黃金鼠"             74 x 30  shop (220,156)
// S_ESA    U/D/X       category 1, food          "飼料"               74 x 30  shop (220,203)
// S_SOZAI  U/D/X       category 2, floors, ladders, rocks, wood "材料" 74 x 30 shop (220,250)
// S_SU     U/D/X       category 3, houses and toys "小屋"             74 x 30  shop (220,297)
// S_HITUJYU U/D/X      category 4, bottles, trays, toilets "用品"     74 x 30  shop (220,344)
// S_SH_MDR U/D/X       leave the shop            "回去"               74 x 30  shop (220,391)
// S_S_L S_S_R U/D/X    previous / next offer     "前" "後"            56 x 28  shop (15,392) (153,392)
// S_KONYU  U/D/X       buy                       "購買"               72 x 28  shop (76,393)
// 352                  snack dialog background                      300 x 236 snack dialog (dialog 339)
// F_OYA_HI U/D/X       sunflower seeds (101)     "葵花子"            165 x 31  snack (34,15), count at (239,25)
// F_OYA_KY U/D/X       cucumber (102)            "小黃瓜"            165 x 31  snack (34,49), count at (239,59)
// F_OYA_PE U/D/X       peanut (103)              "花生"              165 x 31  snack (34,83), count at (239,93)
// F_OYA_NI U/D/X       carrot (104)              "紅蘿蔔"            165 x 31  snack (34,117), count at (239,127)
// F_OYA_IC U/D/X       strawberry (105)          "草莓"              165 x 31  snack (34,151), count at (239,161)
// F_OYA_R  U/D/X       close                     "回去"               68 x 34  snack (217,189)
// 216                  options dialog background                    314 x 432 options (dialog 245)
// O_B O_S U/D/X        main window big / small   "大" "小"            68 x 34  options (126,58) (217,58)
// O_BGM_ON/OFF U/D/X   music on / off            "開" "關"            68 x 34  options (126,136) (217,136)
// O_SE_ON/OFF U/D/X    sound effects on / off    "開" "關"            68 x 34  options (126,175) (217,175)
// O_HYUJI O_HIHYUJI    cage dialog shown / hidden "顯示" "隱藏"       68 x 34  options (126,248) (217,248)
//   U/D/X
// O_SP_HA/FU/OS U/D/X  speed fast / normal / slow "快" "普通" "慢"    68 x 34  options (35,327) (126,327) (217,327)
// O_MODORU U/D/X       close                     "回去"               68 x 34  options (217,386)
//   (the group buttons are radio-like: the pressed one of each group
//   shows its down picture, whose lamp is lit; places and captions are
//   game/rules/option_choices.h's kOptionChoices)
// 151                  layout dialog background (the cage cube drawn  436 x 432 layout dialog (dialog 132)
//                        under the view, cut into its cells)
// 170 / 171            put back, up / down       "收起"                66 x 32  layout (341,39)
// 156 / 157            cancel or undo            "取消"                66 x 32  layout (341,88)
// 172 / 173            throw away                "丟棄"                66 x 32  layout (341,137)
// 160 / 161            close                     "確定"                66 x 32  layout (341,219)
// 154 / 155 (331)      north (up-left), up / down (disabled)  arrow    23 x 19  layout (229,226)
// 167 / 168 (329)      east (up-right)                        arrow    23 x 19  layout (257,226)
// 152 / 153 (328)      west (down-left)                       arrow    35 x 31  layout (216,249)
// 165 / 166 (327)      south (down-right)                     arrow    35 x 31  layout (259,249)
// 158 / 159            previous category, red triangle left           24 x 33  layout (17,226)
// 162 / 163            next category, red triangle right              24 x 33  layout (177,226)
// icon 128             application icon (window, .pip file type)     64 x 64  main frame, mime registration
// icon 188             tray icon, game active                        16 x 16  tray
// icon 189             tray icon, game not active                    16 x 16  tray
// 193                  naming dialog background                     314 x 432 naming dialog (dialog 186)
// N_L / N_R U/D/X      previous / next hamster  (arrows)             46 x 30  naming (64,342) / (202,342)
// N_CAGE   U/D/X       hand over to the cages   "籠子"                72 x 30  naming (125,343)
// N_OKURU  U/D/X       give the shown one away  "送人"                70 x 26  naming (13,391)
// N_NEW    U/D/X       the new hamsters         "新"                  70 x 26  naming (86,391)
// N_OLD    U/D/X       the caged hamsters       "大人"                70 x 26  naming (159,391)
// N_CANSEL U/D/X       undo the gifts           "取消"                70 x 26  naming (232,391)
// 247                  data sheet background                        314 x 432 data sheet (dialog 246)
// D_MDR    U/D/X       close the data sheet     "關閉"                72 x 26  data sheet (218,391)
// 207 / 204 / 201      gauge icons: intimacy, hunger, health         25 x 25  data sheet rows 343, 372, 401
// 311 / 312            sex icon: male / other                        22 x 22  naming (50,260), data (50,265)
// load                 splash picture, 2d/ (bar drawn below it)     400 x 250 splash
// about                about box picture, 2d/                       280 x 240 about box, left part
// scroll               about box credits strip, 2d/                 150 x 880 about box, scrolled right part
//
// Already in the game folder from the scene kit (content/scenes): the scenes
// "birth", "grow", "clean", "death", "desertion", "food1".."food5" and the
// death notice's background "deceased".
//
// Words on buttons: the system's texts give none of their own; each is the
// word the system's messages use for the thing ("散步", "送人", "資料",
// "籠子", "正餐", "點心", "商店", "配置", "設定", "結束"), or plain
// Traditional Chinese where they use none ("打掃", "回籠子", "關閉", "讀取", "選單").

#include <array>
#include <string_view>

// A placement in a dialog's client area.
struct UiRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Menu panel.
inline constexpr int kPanelBackground = 249;
inline constexpr int kPanelWidth = 156;
inline constexpr int kPanelHeight = 452;
inline constexpr UiRect kTabPictureRect{9, 8, 137, 225};
inline constexpr int kRoomButtonWidth = 124;
inline constexpr int kRoomButtonHeight = 26;
inline constexpr int kPetButtonWidth = 100;
inline constexpr int kPetButtonHeight = 24;

struct PanelButton {
    std::string_view caption;
    int x;
    int y;
};
inline constexpr std::array<PanelButton, 7> kRoomButtons{{{"M_ESAAGE", 16, 238},
                                                          {"M_ESAIRE", 15, 268},
                                                          {"M_CLEAN", 15, 298},
                                                          {"M_SHOP", 15, 328},
                                                          {"M_LAYOUT", 15, 358},
                                                          {"M_OPTION", 15, 388},
                                                          {"M_EXIT", 15, 418}}};
// Captions without their set's digit; "1" is the first set, "2" the second.
inline constexpr std::array<PanelButton, 4> kPetButtons{
    {{"M_WALK", 28, 145}, {"M_RETURN", 28, 145}, {"M_DATA", 28, 172}, {"M_SEND", 28, 199}}};

// The 18 tab pictures of the menu panel (2d/), as the panel chooses them by
// the two pets of the cage; each exists once whatever the pets' names.
inline constexpr std::array<std::string_view, 18> kTabPictureNames{
    "m_s_b_in", "m_s_r_in", "m_s_noo", "m_s_no",   "m_s_m_of", "m_s_m_on", "m_s_o_on", "m_s_o_of", "m_s_mmn",
    "m_s_nm",   "m_s_ool",  "m_s_oor", "main_s_b", "main_s_r", "m_s_mo",   "m_s_om",   "m_s_mml",  "m_s_mmr"};

// Cage dialog.
inline constexpr int kCageBackground = 174;
inline constexpr int kCageDialogWidth = 314;
inline constexpr int kCageDialogHeight = 442;
inline constexpr int kCageIconWidth = 76;
inline constexpr int kCageIconHeight = 80;
inline constexpr int kHamsterIconSize = 34;
inline constexpr int kBabyIconWidth = 16;
inline constexpr int kBabyIconHeight = 14;
inline constexpr int kCageCount = 8;

struct CagePlace {
    int x;
    int y;
    int plainBitmap;
    int currentBitmap;
};
inline constexpr std::array<CagePlace, kCageCount> kCagePlaces{{{206, 120, 233, 234},
                                                                {28, 120, 270, 271},
                                                                {117, 175, 255, 257},
                                                                {206, 226, 236, 237},
                                                                {28, 226, 183, 185},
                                                                {117, 67, 307, 306},
                                                                {28, 14, 263, 262},
                                                                {206, 14, 282, 281}}};
// Hamster icons sit at cage x + 3 (slot 0) or + 41 (slot 1), y + 42; babies
// at x + 20 k - 11, y + 84; the waiting row at (19 + 40 k, 336).
inline constexpr int kSlotOffsetX[2] = {3, 41};
inline constexpr int kSlotOffsetY = 42;
inline constexpr int kBabyOffsetY = 84;
inline constexpr int kWaitingCount = 7;
inline constexpr int kWaitingY = 336;
inline constexpr UiRect kStatusLine{26, 379, 259, 12};

struct MaskedIcon {
    int image;
    int mask;
};
inline constexpr MaskedIcon kMaleIcon{180, 320};
inline constexpr MaskedIcon kOtherIcon{179, 321};
inline constexpr MaskedIcon kMaleWalkingIcon{325, 320};
inline constexpr MaskedIcon kOtherWalkingIcon{324, 321};
inline constexpr MaskedIcon kBabyIcon{182, 322};

inline constexpr int kCageButtonWidth = 72;
inline constexpr int kCageButtonHeight = 26;
inline constexpr std::array<PanelButton, 2> kCageButtons{{{"C_MOVE", 85, 406}, {"C_LOAD", 166, 406}}};

// Main frame toggles (big layout; the small one shows them at half size).
inline constexpr int kToggleWidth = 68;
inline constexpr int kToggleHeight = 34;
struct ToggleBitmaps {
    std::string_view name;
    int offImage;
    int onImage;
    int offMask;
    int onMask;
    int x;
    int y;
};
inline constexpr ToggleBitmaps kToggleMain{"Main", 143, 142, 256, 251, 319, 430};
inline constexpr ToggleBitmaps kToggleCage{"Cage", 141, 140, 252, 254, 391, 430};

// Shop.
inline constexpr int kShopBackground = 215;
inline constexpr int kShopWidth = 300;
inline constexpr int kShopHeight = 440;
inline constexpr std::array<int, 7> kShopFaces{214, 217, 218, 219, 220, 221, 222};
inline constexpr UiRect kShopFaceRect{17, 32, 89, 112};
inline constexpr UiRect kShopCommentRect{122, 37, 168, 102};
inline constexpr UiRect kShopPreviewRect{18, 189, 179, 176};
struct ShopButton {
    std::string_view caption;
    int x;
    int y;
    int width;
    int height;
};
inline constexpr std::array<ShopButton, 11> kShopButtons{{{"S_UE", 128, 156, 38, 24},
                                                          {"S_SITA", 170, 156, 38, 24},
                                                          {"S_PIPU", 220, 156, 74, 30},
                                                          {"S_ESA", 220, 203, 74, 30},
                                                          {"S_SOZAI", 220, 250, 74, 30},
                                                          {"S_SU", 220, 297, 74, 30},
                                                          {"S_HITUJYU", 220, 344, 74, 30},
                                                          {"S_SH_MDR", 220, 391, 74, 30},
                                                          {"S_S_L", 15, 392, 56, 28},
                                                          {"S_S_R", 153, 392, 56, 28},
                                                          {"S_KONYU", 76, 393, 72, 28}}};

// Naming dialog and data sheet: one size, one look.
inline constexpr int kNamingBackground = 193;
inline constexpr int kDataSheetBackground = 247;
inline constexpr int kHamsterDialogWidth = 314;
inline constexpr int kHamsterDialogHeight = 432;
inline constexpr UiRect kPreviewRect{50, 10, 210, 190};
inline constexpr int kGaugeIconSize = 25;
inline constexpr int kSexIconSize = 22;
struct Gauge {
    int bitmap;
    int y;
    std::string_view word;
};
inline constexpr std::array<Gauge, 3> kGauges{{{207, 343, "親密"}, {204, 372, "飽足"}, {201, 401, "健康"}}};
inline constexpr int kGaugeIconsPerRow = 5;
inline constexpr int kGaugeFirstX = 56;
inline constexpr int kGaugeStepX = 28;
inline constexpr int kMaleSexIcon = 311;
inline constexpr int kOtherSexIcon = 312;

// Snack dialog; the counts are 25 x 12 at x 239, 10 below each button's top.
inline constexpr int kSnackBackground = 352;
inline constexpr int kSnackWidth = 300;
inline constexpr int kSnackHeight = 236;
inline constexpr int kSnackItemWidth = 165;
inline constexpr int kSnackItemHeight = 31;
inline constexpr std::array<PanelButton, 5> kSnackItems{
    {{"F_OYA_HI", 34, 15}, {"F_OYA_KY", 34, 49}, {"F_OYA_PE", 34, 83}, {"F_OYA_NI", 34, 117}, {"F_OYA_IC", 34, 151}}};
inline constexpr PanelButton kSnackReturn{"F_OYA_R", 217, 189};
inline constexpr int kSnackReturnWidth = 68;
inline constexpr int kSnackReturnHeight = 34;
inline constexpr UiRect kSnackCount{239, 10, 25, 12};

// Options dialog; its buttons are kOptionChoices and kOptionClosePlace of
// game/rules/option_choices.h.
inline constexpr int kOptionBackground = 216;
inline constexpr int kOptionWidth = 314;
inline constexpr int kOptionHeight = 432;

// Layout dialog; the background shows the cage cube under the view with the
// corners the view's cube picker knows (game/rules/layout_scene.h).
inline constexpr int kLayoutBackground = 151;
inline constexpr int kLayoutWidth = 436;
inline constexpr int kLayoutHeight = 432;
inline constexpr UiRect kLayoutViewRect{61, 15, 186, 188};
inline constexpr UiRect kLayoutPreviewRect{216, 312, 88, 88};
inline constexpr UiRect kLayoutListRect{25, 285, 168, 132};
inline constexpr UiRect kLayoutHintRect{317, 286, 103, 130};
inline constexpr UiRect kLayoutGroupRect{58, 237, 103, 12};
struct LayoutButton {
    enum Shape { kWord, kArrow, kTriangle };
    int up;
    int down;
    int disabled;  // 0: none
    UiRect place;
    Shape shape;
    std::string_view word;  // the words' only
    int direction;          // arrows: 1 east, 2 south, 3 west, 4 north; triangles: -1 left, +1 right
};
inline constexpr std::array<LayoutButton, 10> kLayoutButtons{{
    {170, 171, 0, {341, 39, 66, 32}, LayoutButton::kWord, "收起", 0},
    {156, 157, 0, {341, 88, 66, 32}, LayoutButton::kWord, "取消", 0},
    {172, 173, 0, {341, 137, 66, 32}, LayoutButton::kWord, "丟棄", 0},
    {160, 161, 0, {341, 219, 66, 32}, LayoutButton::kWord, "確定", 0},
    {154, 155, 331, {229, 226, 23, 19}, LayoutButton::kArrow, "", 4},
    {167, 168, 329, {257, 226, 23, 19}, LayoutButton::kArrow, "", 1},
    {152, 153, 328, {216, 249, 35, 31}, LayoutButton::kArrow, "", 3},
    {165, 166, 327, {259, 249, 35, 31}, LayoutButton::kArrow, "", 2},
    {158, 159, 0, {17, 226, 24, 33}, LayoutButton::kTriangle, "", -1},
    {162, 163, 0, {177, 226, 24, 33}, LayoutButton::kTriangle, "", +1},
}};
// Icons.
inline constexpr int kAppIcon = 128;
inline constexpr int kAppIconSize = 64;
inline constexpr int kTrayIconActive = 188;
inline constexpr int kTrayIconInactive = 189;
inline constexpr int kTrayIconSize = 16;

// Named 2D pictures.
inline constexpr int kSplashWidth = 400;
inline constexpr int kSplashHeight = 250;
inline constexpr int kAboutWidth = 280;
inline constexpr int kAboutHeight = 240;
inline constexpr int kCreditsWidth = 150;
inline constexpr int kCreditsHeight = 880;
