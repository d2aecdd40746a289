#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/color.h"
#include "platform/audio/clip.h"
#include "platform/draw/sprite.h"
#include "platform/engine/component.h"
#include "platform/engine/handle.h"
#include "platform/engine/lookup.h"
#include "platform/engine/routine.h"
#include "platform/script/action.h"
#include "platform/script/refs.h"
#include "platform/ui/graphics.h"

namespace felumora {

class PlayerMovement;

/// The text store: every text the game shows, in the current language, as plain fields, arrays read by a
/// fixed index and lists read by opponent code or coat pattern. Only the language tables write the texts, and
/// the same field and index mean the same line in every language. It also carries the message window's typing
/// state and the shops' price lists and labels.
class Mymessage : public Component {
public:
    // How many entries the per-opponent lists and the talk lines hold, so that the tables always find their
    // places: opponent codes 0 to 40, refusals for codes 0 to 9, talk lines 0 to 22, coats 101 to 131.
    static constexpr int opponentLines = 41;
    static constexpr int refusalLines = 10;
    static constexpr int talkLines = 23;
    static constexpr int coatNames = 31;

    PlayerMovement* plym = nullptr;  // and through it the other hubs

    // The language of the texts now in the store (0 Japanese, 1 English, 2 and 3 Chinese, 4 Portuguese), and
    // the languages typed letter by letter.
    float MyRegion = 0;
    std::vector<float> alphabet_Region{1, 4};

    // The line in the message window and how it is being typed.
    std::string serifuGO;         // the line to show next
    bool msgsel = false;          // it ends in the yes/no box
    bool msgnora = false;         // a get line: a pause before the next marker
    std::string NPCname;          // the current opponent's or stray cat's name
    std::string xkane;            // the amount last written into a line
    std::int32_t clipcode = 0;    // the voice last chosen
    audio::ClipRef msgsclip;      // the clip last played
    ActionList* getFX = nullptr;  // run on the player with every get jingle
    float TypeWrite_wait = 0;     // seconds a character
    bool onevoice = false;        // this line's single blip was played
    float msgchangeimg = 0;       // characters typed on the retro phone
    float msgsoundcheck = 0;      // characters typed in a letter-by-letter language
    std::string used_Item_text;   // the shrine line's two counts
    std::string used_Mttb_text;
    float dogratHAS = 0;
    VariableRef PlayerNameVar;  // the player's name
    VariableRef shopquit;       // the label of the shop's leave row
    VariableRef shopinfo;       // the shop's key hint

    // Single texts: the quit and save questions, what was made, the ranking panel's key hints.
    std::string Quit, Save_1, Save_2;
    std::string TsGot, NewGot, KiraGot;
    std::string PvPRanking_up_R, PvPRanking_up_R2;
    // The help screens: captions and key hints, the top page's rows and bodies, the friend-card page's rows, a
    // locked row, and the subtype names of three type pages.
    std::string help_up_L, help_up_R, help_up_R2, help_up_R3, help_up_R4, help_up_R5, help_up_R6;
    std::string help_1, help_2, help_3, help_4, help_5;
    std::string help2_1, help2_2, help2_3, help2_4, help2_5, help2_6, help2_7, help2_8, help2_9;
    std::string help2_X;
    std::string help_msg_0, help_msg_1, help_msg_2, help_msg_3, help_msg_4;
    std::string help_pawoAtype2, help_pawoStype2, help_pawoRoBtype;
    // The shopkeeper's lines, the two menu questions, and the pop cat.
    std::string shopON, shop1, shop2, shop3, shop4, Xshop, Xshop1, Xshop2;
    std::string shopON_menu, Localvs;
    std::string vsPOP;

    // Texts read by a fixed index, each as long as the highest index any language writes.
    std::vector<std::string> PnameB = std::vector<std::string>(5);  // default names by language
    std::vector<std::string> PnameG = std::vector<std::string>(5);
    std::vector<std::string> opening_hakase = std::vector<std::string>(14);
    std::vector<std::string> opening_sel = std::vector<std::string>(10);
    std::vector<std::string> vsNPC = std::vector<std::string>(9);      // pieces of battle lines
    std::vector<std::string> vsNORA = std::vector<std::string>(5);     // pieces of stray-cat lines
    std::vector<std::string> Badge = std::vector<std::string>(24);     // rewards announced, from 1
    std::vector<std::string> gotBadge = std::vector<std::string>(17);  // get screens by reward code
    std::vector<std::string> getNewpawo = std::vector<std::string>(5);
    std::vector<std::string> gottypesticker = std::vector<std::string>(15);
    std::vector<std::string> help_pawos = std::vector<std::string>(18);
    std::vector<std::string> help_msgs = std::vector<std::string>(59);
    std::vector<std::string> help_up_Ls = std::vector<std::string>(22);
    std::vector<std::string> help_typeinfos = std::vector<std::string>(10);
    std::vector<std::string> help_skills = std::vector<std::string>(9);
    std::vector<std::string> settings = std::vector<std::string>(21);
    std::vector<std::string> other = std::vector<std::string>(84);
    std::vector<std::string> map_event = std::vector<std::string>(23);
    std::vector<std::string> item_name = std::vector<std::string>(4);
    std::vector<std::string> DIYitem_name_page0 = std::vector<std::string>(4);
    std::vector<std::string> DIYitem_name_page1 = std::vector<std::string>(4);
    std::vector<std::string> DIYitem_name_page2 = std::vector<std::string>(4);
    std::vector<std::string> DIYitem_name_page3 = std::vector<std::string>(2);
    std::vector<std::string> rewards = std::vector<std::string>(9);  // captions of the reward preview
    std::vector<std::string> VSagain = std::vector<std::string>(8);
    std::vector<std::string> tutorial = std::vector<std::string>(39);
    std::vector<std::string> colortext = std::vector<std::string>(20);  // keywords in their colours
    std::vector<std::string> tutorial_nora = std::vector<std::string>(8);
    // The type pages of the help, one array per type group.
    std::vector<std::string> help_types_0 = std::vector<std::string>(7);
    std::vector<std::string> help_types_1 = std::vector<std::string>(5);
    std::vector<std::string> help_types_2 = std::vector<std::string>(11);
    std::vector<std::string> help_types_3 = std::vector<std::string>(7);
    std::vector<std::string> help_types_4 = std::vector<std::string>(8);
    std::vector<std::string> help_types_5 = std::vector<std::string>(7);
    std::vector<std::string> help_types_6 = std::vector<std::string>(8);
    std::vector<std::string> help_types_7 = std::vector<std::string>(10);
    std::vector<std::string> help_types_8;
    /// The get screen's icon tint per type sticker; the scene gives the colours.
    std::vector<Color> typestickercolor = std::vector<Color>(15);

    // Texts read by opponent code: name, challenge, won, lost, draw, no battle, ran away, not yet; then the
    // talk lines and the stray cats' coat names (by coat pattern - 101).
    std::vector<std::string> NPC = std::vector<std::string>(opponentLines);
    std::vector<std::string> NPC_vs = std::vector<std::string>(opponentLines);
    std::vector<std::string> NPC_w = std::vector<std::string>(opponentLines);
    std::vector<std::string> NPC_l = std::vector<std::string>(opponentLines);
    std::vector<std::string> NPC_t = std::vector<std::string>(opponentLines);
    std::vector<std::string> NPC_ll = std::vector<std::string>(opponentLines);
    std::vector<std::string> NPC_run = std::vector<std::string>(opponentLines);
    std::vector<std::string> NPC_xb = std::vector<std::string>(refusalLines);
    std::vector<std::string> NPCs = std::vector<std::string>(talkLines);
    std::vector<std::string> neko = std::vector<std::string>(coatNames);
    /// The labels that screens of the scene add (battle buttons, the deck editor, the studio, the lobby), by name.
    std::map<std::string, std::string, std::less<>> labels;
    /// A label of the current language; the empty text for a name that no table wrote.
    std::string label(std::string_view name) const;

    // The shops' prices and quantities per row: what a row costs now, the item shop's unit prices and their
    // normal values, the quantity of each row and the one its labels were drawn for.
    std::vector<float> item_nedan{300, 400, 500, 1000};
    std::vector<float> item_nedan_default{300, 400, 500, 1000};
    std::vector<float> item_nedan_backup{300, 400, 500, 1000};
    std::vector<float> my_item_x{1, 1, 1, 1};
    std::vector<float> last_item_x{1, 1, 1, 1};
    std::vector<float> DIYitem_nedan;
    // The DIY-item shop's four pages: mood stickers, type stickers, painter tools, DIY animals.
    std::vector<float> DIYitem_default_page0{250, 250, 250, 250};
    std::vector<float> DIYitem_default_page1{500, 500, 500, 500};
    std::vector<float> DIYitem_default_page2{2000, 1500, 1500, 10000};
    std::vector<float> DIYitem_default_page3{5000, 5000, 0, 0};
    float itemmaxCheck = 0;  // what the player would hold after buying the row under the cursor

    // The shop's labels and pictures, and the two window backgrounds that the purchase question resizes.
    std::vector<ComponentRef<ui::Text>> item_nameText;
    std::vector<ComponentRef<ui::Text>> item_nedanText;
    std::vector<ObjectRef> itemOBJ_list;  // 4 and 5 are the DIY detail objects
    ObjectRef itemOBJ_BG;
    ComponentRef<ui::Image> ItemCard;
    std::vector<SpriteRef> ItemCardsprites;
    std::vector<SpriteRef> DIYItemsprites_page0, DIYItemsprites_page1, DIYItemsprites_page2, DIYItemsprites_page3;
    ComponentRef<ui::Image> msg_BG_IMG;
    ComponentRef<ui::Image> msg_sel_BG_IMG;

    // The message window (typewriter.cpp): opening it, typing a line and its three endings.
    void msgGO();    // types serifuGO in the speaker's voice
    void msgGO_1();  // ... in the default voice
    FrameRoutine TypeWrite(int voiceMode);
    void MsgSel();
    void MsgOK();
    FrameRoutine noraOK();
    FrameRoutine Bmsg(float wait);
    FrameRoutine got_wait(float wait);
    FrameRoutine Music_get(int rewardCode);
    void VS_NPC_GO();
    // Voices and sounds (sound_table.cpp).
    void MSGsound();
    void DefaultmsgSound();
    void SoundClip(int n);

    // Opponent lines (line_builders.cpp).
    void NPC_NAME();
    void NPC_vs_serifu();
    void VS_NPC();
    void NPC_win_serifu();
    void NPC_lose_serifu();
    void NPC_run_serifu();
    void NPC_tie_serifu();
    void NPC_gift_serifu(int n);
    void NPC_xb_serifu();
    void NPC_xb_serifu_Not_enough_badges();
    void NPC_serifu(int n);
    // The player's results and rewards (result_lines.cpp).
    void VS_NPC_win();
    void VS_NPC_getmoney(float amount);
    void VS_NPC_lose(float amount);
    void VS_NPC_Prun(float amount);
    void VS_NPC_getBadge(int n);
    void VS_NPC_getRat();
    void VS_NPC_getTs(int number);
    void VS_NPC_gotBadge(int rewardCode, int sticker);
    void VS_NPC_getNewpawo(int n);
    // Stray cats, get lines, the shrine, the dream and the menu questions (event_lines.cpp).
    void VS_cat_GO();
    void VS_cat_GO2();
    void Got_NORA();
    void Got_newPAWO_Type();
    void Got_TypeSticker();
    void Got_KIRAKIRA();
    void hokora();
    void DlvON();
    void goDreamCheck();
    void VSagainSel(int number);
    void LOCALVS_check();
    void menuSHOP_check();
    void SAVE_check();
    void SAVE_OK();

    // The shops (shop_lists.cpp); update redraws the labels of rows whose quantity changed.
    void shopitemtextGO();
    void shopitemtext_DIY_GO();
    void vsSHOPNPCsel();
    void vsSHOPDIYNPCsel();
    void shop_buy_check();
    void shop_DIY_buy_check();
    FrameRoutine buy_check();
    void SHOP_Xmoney();
    void SHOP_DIY_Xmoney();
    void SHOP_Xhas();
    void SHOP_DIYXhas();
    void SHOP_2();
    void SHOPDIY_Buy_OK();
    void SHOP_X();
    void update() override;

    /// True when the store's language is typed letter by letter, as English and Portuguese are.
    bool alphabetic() const;
    /// The store's language as an index 0 to 4, or -1 for any other value.
    int language() const;

private:
    // The window's pieces, for the operations above.
    ui::Text* windowText() const;
    void clearWindow();
    void showWhole(const std::string& line);
    void openWindow();
    void showMarker(bool shown);
    void hideChoice();
    ObjectRef speaker() const;
    bool speakerIn(const std::vector<ObjectRef>& group) const;
    bool menuOpen() const;
    bool getScreenShown() const;
    bool girl() const;
    std::string playerName() const;
    std::string amountText(float amount) const;
    void blip(char32_t c, int voiceMode);
    void playEffect(const audio::ClipRef& clip);
    void getLine(const std::string& line);
    void typeGetLine(int event, const std::string& line);
    void typeWithDefaultVoice(const std::string& line);
    void refreshItemRow(std::size_t row);
    void refreshDiyRow(std::size_t row);
};

}  // namespace felumora
