/*
 * Builds the platform services around an engine, feeds it input and time, and takes everything
 * down again. With a window, run() loops over polling, one engine frame, painting, presenting and
 * sleeping. Headless use drives the same frame() through inject() and step(), and picture() paints
 * on request. Events from either source wait in one queue until the next frame begins.
 */
#include "platform/runtime/runtime.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <thread>

#include "common/files.h"
#include "common/log.h"
#include "platform/assets/art_loader.h"
#include "platform/audio/backend.h"
#include "platform/audio/service.h"
#include "platform/audio/sounds.h"
#include "platform/device/clipboard.h"
#include "platform/device/stored_settings.h"
#include "platform/draw/painter.h"
#include "platform/draw/sprite.h"
#include "platform/engine/engine.h"
#include "platform/input/input_state.h"
#include "platform/input/sdl_events.h"
#include "platform/input/virtual_pad.h"
#include "platform/physics/physics2d.h"
#include "platform/render/display.h"
#include "platform/runtime/world_picker.h"
#include "platform/ui/event_system.h"
#include "platform/ui/interface_painter.h"

namespace felumora {

Runtime::Runtime(Engine& engine, RuntimeOptions options) : engine_(engine), options_(std::move(options)) {
    if (!options_.headless) {
        // Must be set before SDL_Init, which would otherwise install handlers that turn interrupt
        // and terminate signals into quit events.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0)
            throw StartError(fmt::format("Cannot start the window system: {}", SDL_GetError()));
        sdlStarted_ = true;
    }
    render::DisplayOptions display;
    display.headless = options_.headless;
    display.size = options_.windowSize;
    display_ = std::make_shared<render::Display>(display);
    painter_ = std::make_shared<Painter>(engine_, *display_);
    input_ = std::make_shared<input::InputState>();
    pad_ = std::make_shared<input::VirtualPad>();
    if (!options_.headless) {
        const auto size = display_->drawableSize();
        // Made only with a window, so events_ stays null when headless.
        events_ = std::make_unique<input::SdlEvents>(size.x, size.y);
        SDL_StartTextInput();
    }
    auto folder = std::make_shared<device::DataFolder>(
        device::chooseDataFolder(options_.device, device::FolderEnvironment::ofProcess()));
    engine_.provide(display_);
    engine_.provide(painter_);
    engine_.provide(input_);
    engine_.provide(pad_);
    engine_.provide(std::make_shared<device::Clipboard>(!options_.headless));
    engine_.provide(std::make_shared<device::DeviceFlags>(options_.device));
    engine_.provide(folder);
    // The settings file lives inside the data folder, so the folder has to be chosen first.
    engine_.provide(std::make_shared<device::StoredSettings>(folder->path() / "settings.txt"));
    // Without a window the game runs silent on the same clock; with one, on the speakers when there are any.
    auto sound = std::make_shared<audio::AudioService>(options_.headless ? std::make_unique<audio::SilentBackend>()
                                                                         : audio::openSpeakers());
    engine_.provide(sound);
    auto sounds = std::make_shared<SoundLibrary>();
    sounds->index(assetFolder());
    engine_.provide(sounds);
    engine_.addSystem(Engine::Phase::afterLateUpdate,
                      [sound = sound.get(), &engine = engine_] { sound->update(engine.clock().unscaledDeltaTime()); });
    auto sprites = std::make_shared<SpriteLibrary>();
    assets::loadArt(assetFolder() / "art", *sprites);
    engine_.provide(sprites);
    Physics2D::install(engine_);
    auto& events = ui::EventSystem::install(engine_);
    // The letterbox is asked for at each call, not stored here, so a change of window size is
    // picked up.
    events.screen = [painter = painter_.get()] { return painter->letterbox(); };
    events.worldPicker = std::make_shared<PhysicsPicker>(engine_);
    // The fonts open now, so that a missing one stops the game before its window shows anything.
    auto& interface = ui::InterfacePainter::install(engine_, *painter_);
    for (auto font : {ui::TextFont::unifont, ui::TextFont::japanese, ui::TextFont::smallLabels})
        interface.fonts().font(font);
    // The pad's presses belong to the fixed step that reads them.
    engine_.addSystem(Engine::Phase::beforeFixedStep, [pad = pad_.get()] { pad->step(); });
}

// The engine hears of the quit while its services are still there, and then gives up its shares of
// them. The painter was built on the display and so goes before it; SDL is shut down last, after
// the objects that use it, and only if this runtime started it.
Runtime::~Runtime() {
    engine_.applicationQuit();
    engine_.clearServices();
    events_.reset();
    painter_.reset();
    display_.reset();
    if (sdlStarted_) SDL_Quit();
}

// The event takes effect at the next frame(), in the order of arrival, behind any already waiting.
void Runtime::inject(const input::Event& event) {
    pending_.push_back(event);
}

// Needs a window, because events_ is used without a check. Focus and pause reach the engine at
// once, during polling, while translated input waits for frame().
void Runtime::pollWindow() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) engine_.requestQuit();
        if (event.type == SDL_WINDOWEVENT) {
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine_.applicationFocus(true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine_.applicationFocus(false);
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) engine_.applicationPause(true);
            if (event.window.event == SDL_WINDOWEVENT_RESTORED) engine_.applicationPause(false);
        }
        for (auto& translated : events_->translate(event)) pending_.push_back(std::move(translated));
    }
}

void Runtime::frame(float seconds) {
    // The input state starts its new frame before the events are applied, so that they count for
    // this frame and not the last one.
    input_->beginFrame();
    for (const auto& event : pending_) {
        input_->apply(event);
        pad_->apply(event);
    }
    // Emptied before the engine runs, so an event injected during the frame is kept for the next
    // one.
    pending_.clear();
    engine_.frame(seconds);
}

void Runtime::step(float seconds) {
    frame(seconds);
}

// Paints and presents the current state without advancing the game, so calling it twice moves no
// time forward.
Image Runtime::picture() {
    painter_->paint();
    display_->present();
    return painter_->picture();
}

void Runtime::run() {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    auto next = last;
    auto counted = last;
    int frames = 0;
    // A quit is noticed only here, so the frame in which it is requested is still run, painted and
    // waited out.
    while (!engine_.quitRequested()) {
        pollWindow();
        // Taken after polling and kept as the start of the next interval, so painting and sleeping
        // count towards the next frame's seconds and no time is lost between frames.
        const auto now = Clock::now();
        frame(std::chrono::duration<float>(now - last).count());
        last = now;
        painter_->paint();
        display_->present();
        // Sleep until the next frame is due, so that the frame rate holds on any display.
        const int rate = engine_.targetFrameRate > 0 ? engine_.targetFrameRate : 60;
        // The due time moves on by a fixed step, 16666 microseconds at 60 frames a second, rather
        // than from the end of the work, so small delays in waking do not add up.
        next += std::chrono::microseconds(1'000'000 / rate);
        // The average covers the time that really passed: 300 frames in 5 seconds are logged as
        // 60.0.
        if (++frames, now - counted >= std::chrono::seconds(5)) {
            log::info("{:.1f} frames a second", frames / std::chrono::duration<float>(now - counted).count());
            counted = now;
            frames = 0;
        }
        // After a slow frame the schedule restarts from now. If a frame due at 100 ms ends at 130
        // ms, the next step counts from 130, and no burst of unslept frames follows to catch up.
        if (next < Clock::now()) next = Clock::now();
        std::this_thread::sleep_until(next);
    }
}

}  // namespace felumora
