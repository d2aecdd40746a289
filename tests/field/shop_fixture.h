/*
 * Builds the whole panel in the constructor, then gives tests helpers that press keys as a player
 * would and wait until the shop accepts input again. The shop and the tests meet in the engine's
 * variable store: money and item counts are bound by name, so value and set reach the same numbers
 * as the shop. Effects are read back from the message window, the cursor object, the busy sound
 * players and the names recorded in ran.
 */
#pragma once

// A shop panel on the real field: the player controller with its pad, the text store with short lines, a
// sound table of distinct clips, four rows with labels, icons and locks, a touchable object per row and the
// counters and money the shops read and write.

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "field/npc_manager.h"
#include "field/shop.h"
#include "field_fixture.h"
#include "platform/audio/service.h"

namespace felumora::testing {

// The plain pointers here refer to components that live in the scene, so they are valid just as
// long as those objects are. The sound service, clips and pictures are shared handles.
struct ShopField : Field {
    std::shared_ptr<audio::AudioService> sound = std::make_shared<audio::AudioService>();
    std::vector<audio::ClipRef> table;
    std::vector<ui::Text*> names, prices;
    std::vector<SHOP*> rows;  // the touchable rows 0 to 5
    ObjectRef exitMarker, lock1, lock2, detailsBG, tilted;
    std::vector<ObjectRef> locks;
    ui::Text* pageLabel = nullptr;
    ui::Image* card = nullptr;
    std::vector<SpriteRef> pictures;

    // Heights by row number: rows 0 to 4 are 5.5 apart, and row 5 lies 3 below row 4.
    static constexpr float rowY[] = {38, 32.5f, 27, 21.5f, 16, 13};

    ShopField() {
        // The fixture keeps its own handle to the service so that plays can inspect the players
        // the engine uses.
        engine.provide(sound);
        auto& scene = engine.scene();
        auto* town = &scene.create("town").add<NPCmanager>();
        player->npcm = town;
        // Each entry gets a silent stereo clip of its own length: entry 5 has 105 frames, which is
        // 210 samples. Being separate objects, they can be told apart by pointer.
        for (int entry = 0; entry < 17; ++entry)
            table.push_back(std::make_shared<const audio::Clip>(std::vector<std::int16_t>((100 + entry) * 2),
                                                                audio::outputRate, 2));
        player->Other_SoundClip_list = table;
        // Both message sounds are entry 16, so they never add to a count for entries 0 to 15,
        // while plays(16) includes them.
        player->msg_SoundClip_list = std::vector<audio::ClipRef>(2, table[16]);

        Object& cursor = scene.create("row cursor object");
        player->SHOP_SelOBJ = cursor.ref();
        cursor.setActive(false);
        exitMarker = screen("exit marker");
        player->shopExit = exitMarker;
        lock1 = screen("lock 1");
        lock2 = screen("lock 2");
        player->item_lock_1 = lock1;
        player->item_lock_2 = lock2;
        tilted = screen("item picture");
        player->SHOP_NOW_ItemOBJ = tilted;
        pageLabel = &scene.create("page").add<ui::Text>();
        player->SHOP_page_text = pageLabel;
        detailsBG = screen("details");
        texts->itemOBJ_BG = detailsBG;
        card = &scene.create("card").add<ui::Image>();
        texts->ItemCard = card;
        for (int row = 0; row < 6; ++row) texts->itemOBJ_list.push_back(screen("detail " + std::to_string(row)));
        // One pass fills every per-row list, so the same index means the same row in labels,
        // prices, icons, locks and pictures.
        for (int row = 0; row < 4; ++row) {
            names.push_back(&scene.create("name").add<ui::Text>());
            prices.push_back(&scene.create("price").add<ui::Text>());
            texts->item_nameText.push_back(names.back());
            texts->item_nedanText.push_back(prices.back());
            player->item_text.push_back(scene.create("text " + std::to_string(row)).ref());
            player->item_icon.push_back(scene.create("icon " + std::to_string(row)).ref());
            player->diyitem_icon_page0.push_back(scene.create("mood icon").ref());
            player->diyitem_icon_page1.push_back(scene.create("type icon").ref());
            locks.push_back(screen("lock " + std::to_string(row)));
            player->item_lock.push_back(locks.back());
            pictures.push_back(std::make_shared<Sprite>());
        }
        // All five lists share the same four pictures, so a sprite shown on the panel tells its
        // row but not its page.
        texts->ItemCardsprites = texts->DIYItemsprites_page0 = texts->DIYItemsprites_page1 =
            texts->DIYItemsprites_page2 = texts->DIYItemsprites_page3 = pictures;
        // Row 4 gets no touch object, so rows has five entries and rows[4] is the one named SHOP5,
        // at height 13. For the last entry the index is not the row number.
        for (int row : {0, 1, 2, 3, 5}) {
            Object& touch = scene.create("SHOP" + std::to_string(row));
            touch.local.position = {-7.15f, rowY[row], 0};
            auto& component = touch.add<SHOP>();
            component.plm = player;
            component.mymsg = texts;
            rows.push_back(&component);
        }

        texts->shop1 = "Welcome";
        texts->shop2 = "Thanks";
        texts->shop3 = "Buy?";
        texts->Xshop1 = "No money";
        texts->Xshop2 = "Too many";
        texts->Xshop = "Bye";
        texts->item_name = {"FAK", "BOX", "CALM", "ANGEL"};
        for (int i = 0; i < 14; ++i) texts->other[static_cast<std::size_t>(i)] = "other" + std::to_string(i);
        texts->DIYitem_name_page0 = {"M0", "M1", "M2", "M3"};
        texts->DIYitem_name_page1 = {"T0", "T1", "T2", "T3"};
        texts->DIYitem_name_page2 = {"Palette", "Rotate", "Move", "Import"};
        texts->DIYitem_name_page3 = {"Rat", "Dog"};

        auto& store = engine.variables();
        store.declare("kane", number(0));
        store.declare("shop hint", std::string());
        store.declare("se volume", Value(1.0f));
        store.declare("rat", number(0));
        store.declare("dog", number(0));
        player->kane = VariableRef::global("kane");
        texts->shopinfo = VariableRef::global("shop hint");
        story->SEvolume = VariableRef::global("se volume");
        story->hasRat_pawo = VariableRef::global("rat");
        story->hasDog_pawo = VariableRef::global("dog");
        bind("item", player->item_has);
        bind("mood", player->diyitem_has_page0);
        bind("type", player->diyitem_has_page1);
        bind("tool", player->diyitem_has_page2);
        bind("animal", player->diyitem_has_page3);
        bind("friend type", player->diyitem_page1_checkTypeHas);

        for (auto [field, name] : {std::pair{&player->shopselobjanim, "cursor anim"},
                                   {&player->shopitemtextobjanim, "text anim"},
                                   {&player->shopitemiconobjanim, "icon anim"},
                                   {&player->shopMenuXact, "shopMenuXact"},
                                   {&player->selYES_menuShop, "selYES_menuShop"}})
            *field = list(name);
        // One step runs before ran is emptied, so whatever it records does not count towards a
        // test.
        steps(1);
        ran.clear();
    }

    // Declares four numbers starting at 0, so the prefix item gives item0 to item3, the names to
    // use with value and set. The refs are assigned by index and not appended, so the vector must
    // already hold at least four.
    void bind(const std::string& prefix, std::vector<VariableRef>& refs) {
        for (int row = 0; row < 4; ++row) {
            engine.variables().declare(prefix + std::to_string(row), number(0));
            refs[static_cast<std::size_t>(row)] = VariableRef::global(prefix + std::to_string(row));
        }
    }
    // The result of read is dereferenced unchecked, so the name must have been declared.
    float value(const std::string& name) { return asNumber(*engine.variables().read(name)); }
    void set(const std::string& name, float v) { engine.variables().write(name, Value(v)); }

    void openItemShop(float money) {
        set("kane", money);
        // The money is written first, so the panel and its texts are filled with the new amount in
        // place.
        show(player->SHOP_OBJ);
        texts->shopitemtextGO();
        steps(1);
    }
    void openDiyShop(float money) {
        set("kane", money);
        show(player->SHOP_OBJ);
        show(player->SHOP_diytsHAS);
        // This shop has pages, so the page is reset before the texts and the selection are built
        // from it; otherwise the page of an earlier visit could carry over.
        player->SHOPpage = 0;
        texts->shopitemtext_DIY_GO();
        player->sel_SHOP_DIY_page();
        steps(1);
    }

    std::string window() const { return player->message_TextOBJ->text; }
    bool cursorShown() const { return player->SHOP_SelOBJ->activeSelf(); }
    float cursorY() const { return player->SHOP_SelOBJ->local.position.y; }
    bool locked() const { return shop::locked(*player); }

    /// Steps until no line is being typed and the input lock is clear.
    void settle(int limit = 200) {
        // Steps at least once, so that a key pressed just before is noticed before the conditions
        // are tested. After the limit it returns without failing, and a lock that never clears
        // shows up in the test's next check.
        do steps(1);
        while ((player->serifuing || locked()) && --limit > 0);
    }
    void o() {
        tap(input::KeyCode::z);
        settle();
    }
    /// Holds a direction until the cursor or the page moves (the key-repeat clock may have to fill first), lets
    /// go, and waits for the lock.
    void push(input::KeyCode direction) {
        // Both are remembered because a direction may change either one. Where neither can move,
        // the key is let go after 50 steps and the call returns quietly.
        const int row = player->sel, page = player->SHOPpage;
        key(direction, true);
        for (int i = 0; i < 50 && player->sel == row && player->SHOPpage == page; ++i) steps(1);
        key(direction, false);
        settle();
    }
    /// Holds left or right until the row's quantity reads `wanted`.
    void quantityTo(float wanted) {
        // From 1 to a wanted 5 it holds right, and from 5 to 1 left. The comparison is exact, so
        // wanted must be a value the counter really lands on, or the key stays down for 2000
        // steps. If the quantity already matches, left is pressed and released with no step
        // between.
        const float start = texts->my_item_x[static_cast<std::size_t>(player->sel)];
        const auto direction = wanted > start ? input::KeyCode::right : input::KeyCode::left;
        key(direction, true);
        for (int i = 0; i < 2000 && texts->my_item_x[static_cast<std::size_t>(player->sel)] != wanted; ++i) steps(1);
        key(direction, false);
        settle();
    }
    // Acts on the current row and quantity, so both must be chosen beforehand.
    void buy() {
        o();        // the question
        o();        // yes
        steps(20);  // the thanks, then the purchase
    }

    /// How often sound n of the table was played (nothing drains the effect players here).
    int plays(int n) const {
        // Looks at each effect player and counts the busy ones whose clip is entry n, taking the
        // intro if there is one and otherwise the loop. The result can therefore not exceed
        // effectPlayers.
        int count = 0;
        for (int i = 0; i < audio::AudioService::effectPlayers; ++i)
            if (const auto& effect = sound->effect(i); effect.busy()) {
                const auto voice = effect.voice(1);
                if ((voice.intro ? voice.intro : voice.loop) == table[static_cast<std::size_t>(n)]) ++count;
            }
        return count;
    }
    int count(const std::string& list) const { return static_cast<int>(std::count(ran.begin(), ran.end(), list)); }
};

}  // namespace felumora::testing
