#include "platform/audio/sounds.h"

#include <gtest/gtest.h>

#include "common/files.h"
#include "common/log.h"
#include "platform/engine/engine.h"

namespace felumora {
namespace {

TEST(SoundLibrary, FindsShippedSoundsByNameAndRendersThemOnce) {
    SoundLibrary library;
    library.index(assetFolder());
    const auto cursor = library.effect("sounds/cursor");
    ASSERT_TRUE(cursor);
    EXPECT_EQ(library.effect("sounds/cursor"), cursor);
    EXPECT_TRUE(library.tune("music/example").loop);
    log::Capture lines;
    EXPECT_FALSE(library.effect("sounds/none"));
    EXPECT_FALSE(library.effect("music/example"));  // a tune is not an effect
    EXPECT_TRUE(lines.contains("there is no sound"));
}

TEST(AudioSource, PlaysOnTheEnginesServiceAndStopsWhenHidden) {
    Engine engine;
    auto service = std::make_shared<audio::AudioService>();
    engine.provide(service);
    SoundLibrary library;
    library.index(assetFolder());
    Object& object = engine.scene().create("speaker");
    auto& source = object.add<AudioSource>();
    source.clip = library.effect("sounds/cursor");
    engine.frame(0.016f);
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    object.setActive(false);
    EXPECT_FALSE(source.isPlaying());
    // The component keeps the service alive as long as it may use it.
    engine.clearServices();
    service.reset();
    object.setActive(true);
    source.Play();
    EXPECT_TRUE(source.isPlaying());
}

}  // namespace
}  // namespace felumora
