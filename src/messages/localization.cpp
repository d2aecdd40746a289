// A run of the text tables: the texts that every language shares, then the chosen language's table.
#include "messages/localization.h"

#include <cmath>

#include "common/files.h"
#include "common/log.h"
#include "field/npc_manager.h"
#include "field/player_movement.h"
#include "messages/mymessage.h"
#include "platform/device/data_folder.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "story/game_button_event.h"

namespace felumora {

namespace {

// Switches the game to the language whose index the region source gives. RunInstant first writes
// the texts that don't depend on the language into the store, then, for an index the store
// accepts, switches font, layout and pictures, fills the store from that language's table and
// writes the yes, no and leave words. Tables load on first use into tables_ and stay there, unless
// loadAll has read them beforehand. The same index picks the row in words, in the picture sets and
// in tables_, so these must keep the languages in one order.
struct LanguageWords {
    std::string_view quit, yes, no, leave;
};

// One row for each language index from 0 to 4. The subscripts are not checked, so a caller has to
// rule out -1 first.
constexpr auto words = std::to_array<LanguageWords>({
    {"  \u30B2\u30FC\u30E0\u3092 \u7D42\u4E86 \u3057\u307E\u3059\u304B\uFF1F", "\u306F\u3044", "\u3044\u3044\u3048",
     "\u3084\u3081\u308B"},
    {"Are you sure you want to quit?", "YES", "NO", "Leave"},
    {"\u78BA\u5B9A\u8981\u95DC\u9589\u904A\u6232\u55CE\uFF1F", "\u597D\u7684", "\u4E0D\u8981", "\u96E2\u958B"},
    {"\u786E\u5B9A\u8981\u5173\u95ED\u6E38\u620F\u5417\uFF1F", "\u597D\u7684", "\u4E0D\u8981", "\u79BB\u5F00"},
    {"Voc\u00EA tem certeza de que deseja sair?", "SIM", "N\u00C3O", "Sair"},
});

// The settings rows of the languages, in every language alike, so each is found under its own name.
void writeLanguageRows(Mymessage& store) {
    // The store's settings list holds 21 entries, so index 20 is the last that fits; a further row
    // needs a longer list.
    store.settings[8] = "\u8A00\u8A9E\uFF08Language\uFF09\u263A\u263A\u263A\u65E5\u672C\u8A9E";
    store.settings[9] = "Language\u263A\u263A\u263A\u263A\u263A\u263A English";
    store.settings[10] = "\u8A9E\u8A00\uFF08Language\uFF09\u263A\u263A\u263A\u263A\u4E2D\u6587";
    store.settings[11] = "\u8BED\u8A00\uFF08Language\uFF09\u263A\u263A\u263A\u263A\u4E2D\u6587";
    store.settings[20] = "Idioma\u263A\u263A\u263APortugu\u00EAs Brasil";
}

void writeDefaultNames(Mymessage& store) {
    const std::array<std::string_view, 4> boys{"\u30B2\u30F3", "Gen", "\u54CF", "\u54CF"};
    const std::array<std::string_view, 4> girls{"\u307F\u3044", "Mii", "\u54AA\u4F0A", "\u54AA\u4F0A"};
    // Fills entries 0 to 3. The store's name lists have five, and entry 4, Portuguese, is not
    // touched here.
    for (std::size_t i = 0; i < boys.size(); ++i) {
        store.PnameB[i] = boys[i];
        store.PnameG[i] = girls[i];
    }
    store.help2_X = "\uFF1F\uFFED\uFF1F\uFFED\uFF1F\uFFED\uFF1F\uFFED\uFF1F";
}

void setFont(const ComponentRef<ui::Text>& text, ui::TextFont font) {
    if (auto* widget = text.get()) widget->font = font;
}

void setSprite(const ComponentRef<ui::Image>& image, const SpriteRef& sprite) {
    if (auto* widget = image.get()) widget->sprite = sprite;
}

}  // namespace

// MyRegion has to be set before language() is asked, which gives -1 for a value outside 0 to 4.
// With -1 the quit question, the display, the table's texts and the choice words stay as they
// were, while the shared texts are still written.
bool Localization::RunInstant(ObjectRef target, ActionList&, int) {
    auto& store = *Mymsg;
    store.MyRegion = region.get(engine(), target);
    writeLanguageRows(store);
    const int language = store.language();
    if (language >= 0) store.Quit = words[language].quit;
    if (auto* quit = quitUI_text.get()) quit->text = store.Quit;
    writeDefaultNames(store);

    if (language >= 0) {
        switchDisplay(language);
        if (const auto* texts = table(language)) {
            FillConditions conditions;
            // An odd WHO means the girl: 3 leaves a remainder of 1 and sets the flag, 2 leaves 0
            // and clears it. Without a player or a readable value the flag keeps its default.
            if (store.plym)
                if (const auto look = store.plym->WHO.Read(engine()))
                    conditions.girl = std::fmod(asNumber(*look), 2.0f) != 0;
            const auto* device = engine().service<device::DeviceFlags>();
            conditions.handheld = device && device::deviceKind(*device) == device::DeviceKind::handheld;
            if (gbm)
                if (const auto diy = gbm->hasDIY.Read(engine())) conditions.diy = asNumber(*diy) > 0;
            // The conditions are a snapshot taken in this run, so a later change of name or look
            // needs another run to be seen.
            if (const auto name = Pname.Read(engine())) conditions.name = asText(*name);
            fillStore(store, *texts, conditions);
        }
        writeChoiceWords(language);
    }
    // Called after the fill, when the store already holds the new texts.
    if (gbm && gbm->plym && gbm->plym->npcm) gbm->plym->npcm->NPCRewardsTEXT_temp();
    return true;
}

void Localization::switchDisplay(int language) {
    const bool japanese = language == 0;
    const auto font = japanese ? myfont_jp : myfont;
    for (const auto* text : {&msg_text, &msgsel_text, &msgsel2_text}) setFont(*text, font);
    // The spacing, place and size belong to the message window; the two choice labels change their
    // font alone.
    if (auto* text = msg_text.get()) text->lineSpacing = japanese ? 1.0f : 0.8f;
    if (auto* object = msgtext_OBJ.get()) {
        object->local.position = japanese ? msgtextjp_xyz : msgtext_xyz;
        object->local.scale = japanese ? msgtextjp_scale : msgtext_scale;
    }
    // Portuguese shares the English pictures.
    const SpriteRef* sets[][3] = {
        {&IDCardtext_jp, &IDCardback_jp, &opponent_jp}, {&IDCardtext_en, &IDCardback_en, &opponent_en},
        {&IDCardtext_tw, &IDCardback_tw, &opponent_tw}, {&IDCardtext_cn, &IDCardback_cn, &opponent_cn},
        {&IDCardtext_en, &IDCardback_en, &opponent_en},
    };
    // A row holds the card's text, its back and the opponent picture, in that order. Index 4
    // reaches the last row, so it must exist although it repeats row 1.
    const auto& set = sets[language];
    setSprite(IDCardimg, *set[0]);
    setSprite(IDCardbackimg, *set[1]);
    setSprite(opponent, *set[2]);
    setSprite(opponent2, *set[2]);
}

// Setting the labels as well as the variables changes a choice box that is already on screen.
void Localization::writeChoiceWords(int language) {
    SEL_YES.Write(engine(), std::string(words[language].yes));
    SEL_NO.Write(engine(), std::string(words[language].no));
    // The choice box shows the words of the language the game speaks.
    if (auto* shown = msgsel_text.get()) shown->text = std::string(words[language].yes);
    if (auto* shown = msgsel2_text.get()) shown->text = std::string(words[language].no);
    Mymsg->shopquit.Write(engine(), std::string(words[language].leave));
}

// The result points into tables_, so this object owns it. When loading throws, the entry stays
// empty and the next call tries again; RunInstant then skips the fill but still switches the
// display and the choice words.
const TextTable* Localization::table(int language) {
    auto& loaded = tables_[language];
    if (!loaded) {
        const auto folder = tableFolder.empty() ? textTableFolder() : tableFolder;
        try {
            loaded = loadTextTable(folder / (std::string(languageFiles[language]) + ".toml"));
        } catch (const StartError& error) {
            // The game checks every table at start, so this is a table changed while it runs.
            log::error("{}", error.what());
            return nullptr;
        }
    }
    return &*loaded;
}

// Unlike table(), this catches nothing, so a StartError reaches the caller. It also reads again a
// table that was already loaded.
void Localization::loadAll() {
    const auto folder = tableFolder.empty() ? textTableFolder() : tableFolder;
    for (std::size_t language = 0; language < languageFiles.size(); ++language)
        tables_[language] = loadTextTable(folder / (std::string(languageFiles[language]) + ".toml"));
}

}  // namespace felumora
