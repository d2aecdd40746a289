// All choice of music: the battle pairs (an intro, then its loop), the victory music, the field pieces by map
// number and music area, the pieces of their own, the stops and the volume sliders.
#include "story/music.h"

#include <algorithm>
#include <array>
#include <vector>

#include "common/log.h"
#include "common/numbers.h"
#include "field/npc_manager.h"
#include "field/player_movement.h"
#include "platform/audio/service.h"
#include "platform/audio/sounds.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/script/variables.h"
#include "story/game_button_event.h"

namespace felumora {

namespace {

constexpr std::string_view musicGroup = "music";  // the settings' mixer group for music
constexpr int professorPair = 10, victoryPair = 11;
constexpr int pairBase = 100;  // what plays: 100 + pair
constexpr int professorLoop = 110, victoryMusic = 111, battleMusicStopped = 1000, lobbyMusic = 12345;
constexpr int areasHeard = 9;  // areas further down the list choose nothing

// The field music index of a music area, by its place in the list.
int areaIndex(int place) {
    if (place <= 1) return 4;
    if (place <= 3) return place + 10;
    return 15;
}

// The battle pair of a menu or online battle's map code; 0 (stop the music) is handled by the caller.
int pairOfMapCode(int code) {
    switch (code) {
        case 3:
        case 6:
        case 7:
        case 10:
        case 12:
            return 6;
        case 5:
            return 2;
        case 8:
        case 9:
            return 9;
        case 11:
            return 8;
        case 13:
        case 14:
        case 15:
        case 16:
            return 7;
        default:
            return 1;
    }
}

bool holds(const std::vector<int>& list, int code) {
    return std::ranges::find(list, code) != list.end();
}

float lengthOf(const audio::ClipRef& clip) {
    return clip ? clip->seconds() : 0;
}

}  // namespace

void GameButtonEvent::nameMusicAndControls() {
    const std::pair<const char*, void (GameButtonEvent::*)()> named[] = {
        {"vsBGM_NPC", &GameButtonEvent::vsBGM_NPC},
        {"vsBGM_nora", &GameButtonEvent::vsBGM_nora},
        {"vsBGM_Dream", &GameButtonEvent::vsBGM_Dream},
        {"vsBGM_hakase", &GameButtonEvent::vsBGM_hakase},
        {"vsBGM_GB", &GameButtonEvent::vsBGM_GB},
        {"vsBGM_OL", &GameButtonEvent::vsBGM_OL},
        {"BGM_ON_inbattle", &GameButtonEvent::BGM_ON_inbattle},
        {"winBGM", &GameButtonEvent::winBGM},
        {"checkBGM", &GameButtonEvent::checkBGM},
        {"NPCseeP", &GameButtonEvent::NPCseeP},
        {"openingBGM", &GameButtonEvent::openingBGM},
        {"OL_BGM", &GameButtonEvent::OL_BGM},
        {"finalBGM", &GameButtonEvent::finalBGM},
        {"endingBGM", &GameButtonEvent::endingBGM},
        {"stopIntro_loop", &GameButtonEvent::stopIntro_loop},
        {"stopBGM", &GameButtonEvent::stopBGM},
        {"stopBGM02", &GameButtonEvent::stopBGM02},
        {"stopBGM05", &GameButtonEvent::stopBGM05},
        {"BGMVolume_low", &GameButtonEvent::BGMVolume_low},
        {"BGMVolume_Default", &GameButtonEvent::BGMVolume_Default},
        {"opening_vsHakase", &GameButtonEvent::opening_vsHakase},
        {"opening_vsHakase_over", &GameButtonEvent::opening_vsHakase_over},
        {"ToggleSpeed", &GameButtonEvent::ToggleSpeed},
        {"ToggleSpeedGO", &GameButtonEvent::ToggleSpeedGO},
        {"ToggleSpeed_default", &GameButtonEvent::ToggleSpeed_default},
        {"UpdateSpeedImage", &GameButtonEvent::UpdateSpeedImage},
        {"OnMouseEnter_GAME_Time_Scale_img", &GameButtonEvent::OnMouseEnter_GAME_Time_Scale_img},
        {"OnMouseExit_GAME_Time_Scale_img", &GameButtonEvent::OnMouseExit_GAME_Time_Scale_img},
        {"Change_Title_pawo_image", &GameButtonEvent::Change_Title_pawo_image},
        {"go_Title_pawo_image", &GameButtonEvent::go_Title_pawo_image},
        {"Change_name_color", &GameButtonEvent::Change_name_color},
        {"XButtonEvent_ON", &GameButtonEvent::XButtonEvent_ON},
        {"XButtonEvent_OFF", &GameButtonEvent::XButtonEvent_OFF},
    };
    for (const auto& [name, body] : named) method(name, [this, body] { (this->*body)(); });
}

// ---- What the music depends on ----

// Without the volume variable the music plays at full volume, as the effects do.
float GameButtonEvent::musicVolume() const {
    const auto value = BGMvolume.Read(engine());
    return value ? asNumber(*value) : 1;
}

bool GameButtonEvent::soundOn() const {
    return numberOf(SE_BGM) > 1;
}

bool GameButtonEvent::menuShown() const {
    return shown(plym->MenuOBJ);
}

int GameButtonEvent::lookCode() const {
    return floorToInt(numberOf(plym->WHO));
}

void GameButtonEvent::playMusic(const audio::ClipRef& clip, float fadeIn, float volume) {
    auto* sound = engine().service<audio::AudioService>();
    if (!sound || !clip || clip->empty()) return;
    sound->StartMusic(clip, fadeIn, volume, sound->mixer().group(musicGroup));
}

void GameButtonEvent::stopMusic(float fadeOut) {
    if (auto* sound = engine().service<audio::AudioService>()) sound->StopMusicAll(fadeOut);
}

void GameButtonEvent::cancelIntro() {
    stopRoutine(battle_intro_go_bgm);
    battle_intro_go_bgm = {};
}

void GameButtonEvent::cancelVictory() {
    stopRoutine(win_bgm_routine);
    win_bgm_routine = {};
}

// ---- Battle music ----

void GameButtonEvent::startPair(int pair) {
    cancelIntro();  // one intro at a time
    battle_intro_go_bgm = startRoutine(GOvsBGM(pair));
}

FrameRoutine GameButtonEvent::GOvsBGM(int pair) {
    MAPcheckBGMtimeInside = 0;
    XbgmCheck = true;
    stopMusic(0);
    cancelVictory();
    nowBGM = go_loop = pairBase + pair;
    const float v = musicVolume();
    playMusic(GoVS_BGM[pair], 0, v);
    co_await seconds(lengthOf(GoVS_BGM[pair]));
    // Once another piece has taken over, the intro's end is none of its business.
    if (go_loop != nowBGM) co_return;
    stopMusic(0);
    playMusic(loopVS_BGM[pair], 0, v);
}

void GameButtonEvent::vsBGM_NPC() {
    const int opponent = plym->npcm->bNPC;
    if (opponent == 39) {  // the professor plays his loop at once, softly
        XbgmCheck = true;
        stopMusic(0.15f);
        nowBGM = professorLoop;
        playMusic(loopVS_BGM[professorPair], 0.15f, musicVolume() * 0.5f);
        return;
    }
    const std::array groups{&BGM2_NPC, &BGM3_NPC, &BGM4_NPC, &BGM5_NPC, &BGM6_NPC, &BGM7_NPC, &BGM8_NPC, &BGM9_NPC};
    int pair = 1;
    for (int i = 0; i < static_cast<int>(groups.size()); ++i)
        if (holds(*groups[i], opponent)) {
            pair = i + 2;
            break;
        }
    startPair(pair);
}

void GameButtonEvent::vsBGM_nora() {
    startPair(holds(BGM4_NPC, plym->npcm->bNPC) ? 4 : 0);
}

void GameButtonEvent::vsBGM_Dream() {
    startPair(1);
}

void GameButtonEvent::vsBGM_hakase() {
    startPair(6);
}

void GameButtonEvent::vsBGM_GB() {
    vsBGM_gogogo(numberOf(BmapCode_menu));
}

void GameButtonEvent::vsBGM_OL() {
    vsBGM_gogogo(numberOf(BmapCode_OL));
}

void GameButtonEvent::vsBGM_gogogo(float code) {
    const int mapCode = floorToInt(code);
    if (mapCode != 0) return startPair(pairOfMapCode(mapCode));
    nowBGM = battleMusicStopped;
    cancelIntro();
    stopMusic(0.1f);
    cancelVictory();
}

void GameButtonEvent::BGM_ON_inbattle() {
    cancelIntro();
    stopMusic(0);
    if (nowBGM < pairBase + 1 || nowBGM == battleMusicStopped) return;
    XbgmCheck = true;
    const int pair = nowBGM - pairBase;
    if (pair < 0 || pair >= static_cast<int>(loopVS_BGM.size())) return;
    const float v = musicVolume();
    playMusic(loopVS_BGM[pair], 0.125f, nowBGM == professorLoop ? v * 0.5f : v);
}

void GameButtonEvent::winBGM() {
    if (!soundOn() || menuShown()) return;
    cancelIntro();
    cancelVictory();
    win_bgm_routine = startRoutine(winBGMloop());
}

FrameRoutine GameButtonEvent::winBGMloop() {
    stopMusic(0.1f);
    nowBGM = win_loop = victoryMusic;
    const float v = musicVolume();
    playMusic(GoVS_BGM[victoryPair], 0, v);
    co_await seconds(lengthOf(GoVS_BGM[victoryPair]));
    if (win_loop != nowBGM) co_return;
    stopMusic(0);
    playMusic(loopVS_BGM[victoryPair], 0, v - v / 3);
}

// ---- Field music ----

int GameButtonEvent::Check_bgm_map_areaBoxObjectInside() {
    if (!P) return 1;
    const glm::vec2 at(P->position());
    const int count = std::min(static_cast<int>(map_area_bgmCheck.size()), areasHeard);
    for (int place = 0; place < count; ++place) {
        const auto* area = map_area_bgmCheck[place].get();
        if (area && area->bounds().contains(at)) return areaIndex(place);
    }
    return 1;
}

int GameButtonEvent::fieldMusicIndex() {
    const int map = floorToInt(numberOf(plym->map));
    if (map == 1) return Check_bgm_map_areaBoxObjectInside();
    if (map == 2 || map == 8) return 1;
    if (map == 9) return numberOf(plym->map_inside) > 1 ? 14 : 9;
    return map;
}

void GameButtonEvent::checkBGM() {
    if (XbgmCheck) return;
    nowBGMmap = fieldMusicIndex();
    if (nowBGMmap == nowBGM) return;
    nowBGM = nowBGMmap;
    changeBGM(nowBGMmap);
}

// Pieces 1 and 15 have a second version, drawn anew each time the piece starts.
int GameButtonEvent::resolveVariant(int index) {
    const auto draw = [this](int odd, int even) {
        msgRandom = engine().random().range(1, 11);
        return msgRandom % 2 == 1 ? odd : even;
    };
    if (index == 1) return draw(1, 11);
    if (index != 15) return index;
    if (shown(plym->npcm->NPC_popcat)) return 2;
    if (flag(ChampionshipRing)) return 16;
    return draw(15, 16);
}

void GameButtonEvent::changeBGM(int index) {
    if (XbgmCheck) return;
    const int piece = resolveVariant(index);
    cancelIntro();
    cancelVictory();
    stopMusic(0.1f);
    if (piece < 0 || piece >= static_cast<int>(BGM.size())) return;
    const float v = musicVolume();
    if (!menuShown())
        playMusic(BGM[piece], 0.15f, v);
    else if (soundOn())
        playMusic(BGM[piece], 0.15f, v - v / 3);
}

void BGMcheck::update() {
    if (!mayChoose()) return;
    if (playerInside() && gbm->MAPcheckBGMtimeInside < settleSeconds)
        gbm->MAPcheckBGMtimeInside += engine().clock().deltaTime();
    if (gbm->MAPcheckBGMtimeInside >= settleSeconds && mayChoose()) {
        gbm->MAPcheckBGMtimeInside = 0;
        gbm->checkBGM();
    }
}

// Not while this area's piece plays, the music is locked, a line is shown or the town map is away.
bool BGMcheck::mayChoose() const {
    if (!gbm || !gbm->plym) return false;
    const auto* player = gbm->plym;
    const bool lineShown = player->msgOBJ && player->msgOBJ->activeSelf();
    const bool townShown = player->mapOBJ && player->mapOBJ->activeSelf();
    return gbm->nowBGM != map_area_bgm && !gbm->XbgmCheck && !lineShown && townShown;
}

bool BGMcheck::playerInside() const {
    const auto* area = object().get<Collider2D>();
    const ObjectRef player = gbm->plym->Pobj;
    return area && player && area->bounds().contains(glm::vec2(player->position()));
}

// ---- Pieces of their own, stops and volume ----

void GameButtonEvent::NPCseeP() {
    stopMusic(0.1f);
    if (!soundOn() || menuShown()) return;
    XbgmCheck = true;
    playMusic(NPC_seeP, 0, musicVolume());
}

// The scene lists stop what plays before these three.
void GameButtonEvent::openingBGM() {
    if (soundOn() && !menuShown()) playMusic(openningBGM, 0, musicVolume() * 0.5f);
}

void GameButtonEvent::finalBGM() {
    if (soundOn() && !menuShown()) playMusic(BGM_final, 0, musicVolume());
}

void GameButtonEvent::endingBGM() {
    if (soundOn() && !menuShown()) playMusic(BGM_ending, 0, musicVolume());
}

// The lobby is reached from the menu, so it plays only while the menu is shown.
void GameButtonEvent::OL_BGM() {
    if (!soundOn() || !menuShown()) return;
    XbgmCheck = true;
    nowBGM = lobbyMusic;
    cancelIntro();
    cancelVictory();
    stopMusic(0);
    playMusic(olBGM, 0.1f, musicVolume());
}

void GameButtonEvent::stopIntro_loop() {
    XbgmCheck = false;
    cancelIntro();
}

void GameButtonEvent::stopBGM() {
    XbgmCheck = false;
    cancelIntro();
    cancelVictory();
    stopMusic(0.1f);
}

void GameButtonEvent::stopBGM02() {
    cancelIntro();
    cancelVictory();
    stopMusic(0.2f);
}

void GameButtonEvent::stopBGM05() {
    XbgmCheck = false;
    cancelIntro();
    cancelVictory();
    stopMusic(0.5f);
}

void GameButtonEvent::BGMVolume_low() {
    const float v = musicVolume();
    if (auto* sound = engine().service<audio::AudioService>())
        sound->SetChannelVolume(static_cast<int>(audio::Channel::music), v - v / 3);
}

void GameButtonEvent::BGMVolume_Default() {
    if (auto* sound = engine().service<audio::AudioService>())
        sound->SetChannelVolume(static_cast<int>(audio::Channel::music), musicVolume());
}

// ---- The volume sliders ----

audio::Mixer* AudioSlider::mixer() const {
    if (MasterMixer) return MasterMixer;
    auto* sound = engine().service<audio::AudioService>();
    return sound ? &sound->mixer() : nullptr;
}

void AudioSlider::readLevels() {
    auto* levels = mixer();
    if (!levels) return;
    musicLvl = levels->parameter(MusicVar).value_or(musicLvl);
    sfxLvl = levels->parameter(FXVar).value_or(sfxLvl);
    if (auto* slider = Music.get()) slider->setValue(musicLvl);
    if (auto* slider = FX.get()) slider->setValue(sfxLvl);
}

bool AudioSlider::RunInstant(ObjectRef, ActionList&, int) {
    readLevels();
    return true;
}

void AudioSlider::setLevel(const std::string& parameter, float level) {
    if (auto* levels = mixer()) levels->setParameter(parameter, level);
    log::info("{}: {}", parameter, level);
    VariableRef::global(parameter).Write(engine(), level);
}

void AudioSlider::SetMusicLvl(float level) {
    setLevel(MusicVar, level);
}

void AudioSlider::SetSfxLvl(float level) {
    setLevel(FXVar, level);
}

void AudioSlider::SetSound() {
    readLevels();
    log::info("{}: {}, {}: {}", MusicVar, musicLvl, FXVar, sfxLvl);
}

// ---- Which tune each piece plays ----

namespace {

// Every piece by its tune, and the tune it falls back on should its file be missing from the assets.
struct Piece {
    std::string_view tune, standBy;
};
constexpr std::string_view town = "music/town", title = "music/title", battle = "music/battle";

// The field pieces by their index: the maps that choose them by number, and the town map's music areas.
constexpr auto fieldPieces = std::to_array<Piece>({
    {"", town},                    // no piece 0
    {town, town},                  // the streets: the town map outside every area, and maps 2 and 8
    {"music/popcat", town},        // while the pop cat is about
    {"music/home", town},          // map 3
    {"music/park", town},          // the first two areas of the town map
    {"music/laboratory", town},    // map 5
    {"music/shops", town},         // map 6: the candy store and the atelier
    {"music/visits", town},        // map 7: the restaurant, the garage, the badge holders' homes
    {town, town},                  // map 8 plays the streets' piece, so no place asks for this one
    {"music/ymca", town},          // map 9: the YMCA's gate and lobby
    {"music/hideout", town},       // map 10
    {"music/town_evening", town},  // the streets' second version
    {"music/shrine", town},        // the third area
    {"music/game_centre", town},   // the fourth area
    {"music/ymca_halls", town},    // map 9 past the lobby: the four halls
    {"music/riverside", town},     // the outer areas, or
    {"music/forest", town},        // their second version
});

constexpr auto battlePairs = std::to_array<Piece>({
    {"music/battle_stray", battle},      // stray cats
    {battle, battle},                    // everyone else, and the dream
    {"music/battle_rogues", battle},     // the rough crowd
    {"music/battle_champion", battle},   // the champions
    {"music/battle_rare", battle},       // the rare strays
    {"music/battle_kids", battle},       // the cheeky ones
    {"music/battle_badge", battle},      // the badge holders
    {"music/battle_elite", battle},      // the elite four
    {"music/battle_mascot", battle},     // the knock-off mascot
    {"music/battle_lazy", battle},       // the boy who would rather not
    {"music/battle_professor", battle},  // the professor, a loop alone
    {"music/victory", title},
});

constexpr Piece opening{title, title}, finalBattle{"music/final", battle}, ending{"music/ending", title},
    sightChallenge{"music/sight", battle}, lobby{"music/lobby", town};

std::string_view nameOf(const SoundLibrary& library, Piece piece) {
    return library.contains(piece.tune) ? piece.tune : piece.standBy;
}

SoundLibrary::Tune tuneOf(SoundLibrary& library, Piece piece) {
    return library.tune(nameOf(library, piece));
}

}  // namespace

void loadDirectorMusic(GameButtonEvent& director, SoundLibrary& library) {
    std::vector<std::string_view> names;
    const auto add = [&](const auto& pieces) {
        for (const auto& piece : pieces) names.push_back(nameOf(library, piece));
    };
    add(fieldPieces);
    add(battlePairs);
    add(std::array{opening, finalBattle, ending, sightChallenge, lobby});
    library.prepareTunes(names);
    for (std::size_t i = 0; i < fieldPieces.size() && i < director.BGM.size(); ++i)
        director.BGM[i] = tuneOf(library, fieldPieces[i]).loop;
    for (std::size_t i = 0; i < battlePairs.size() && i < director.GoVS_BGM.size(); ++i) {
        const auto tune = tuneOf(library, battlePairs[i]);
        director.GoVS_BGM[i] = tune.intro;
        director.loopVS_BGM[i] = tune.loop;
    }
    director.openningBGM = tuneOf(library, opening).loop;
    director.BGM_final = tuneOf(library, finalBattle).loop;
    director.BGM_ending = tuneOf(library, ending).loop;
    director.NPC_seeP = tuneOf(library, sightChallenge).loop;
    director.olBGM = tuneOf(library, lobby).loop;
}

}  // namespace felumora
