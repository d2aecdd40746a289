/*
 * Checks how sounds are found by name and kept once rendered, and how a scene's AudioSource
 * reaches the audio service. SoundLibrary has to index a folder before it is asked for anything;
 * later requests for a name share the clip already made. Tunes may be rendered ahead as a group
 * with prepareTunes, and the results are compared with loadTune on the same files.
 */
#include "platform/audio/sounds.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "common/files.h"
#include "common/log.h"
#include "platform/audio/tune.h"
#include "platform/engine/engine.h"

namespace felumora {
namespace {

TEST(SoundLibrary, FindsShippedSoundsByNameAndRendersThemOnce) {
    SoundLibrary library;
    library.index(assetFolder());
    const auto cursor = library.effect("sounds/cursor");
    ASSERT_TRUE(cursor);
    // Equal pointers, not merely equal samples: the second request must return the clip already
    // rendered.
    EXPECT_EQ(library.effect("sounds/cursor"), cursor);
    EXPECT_TRUE(library.tune("music/example").loop);
    log::Capture lines;
    // A missing sound gives an empty clip and a line in the log, not an exception.
    EXPECT_FALSE(library.effect("sounds/none"));
    EXPECT_FALSE(library.effect("music/example"));  // a tune is not an effect
    EXPECT_TRUE(lines.contains("there is no sound"));
}

// A folder of tunes of its own, gone with the test.
struct TuneFolder {
    // The process id keeps test runs that go on at the same time out of each other's folder.
    std::filesystem::path path = std::filesystem::temp_directory_path() / fmt::format("felumora-tunes-{}", ::getpid());
    TuneFolder() { std::filesystem::create_directories(path); }
    ~TuneFolder() { std::filesystem::remove_all(path); }
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // index reads the folder.
    void write(const std::string& name, std::string_view text) const { std::ofstream(path / (name + ".tune")) << text; }
};

TEST(SoundLibrary, PreparedTunesAreTheOnesRenderedOneByOne) {
    TuneFolder folder;
    folder.write("low", "instrument low triangle\nchannel bass low\npart a\n  bass c3/4 e3 g3 c4\nloop a\n");
    folder.write("high", "instrument hi pulse\nchannel melody hi\npart a\n  melody c5/2 g5\nintro a\nloop a a\n");
    SoundLibrary library;
    library.index(folder.path);
    const std::string_view names[] = {"high", "nothing", "low", "high"};
    library.prepareTunes(names);  // an unknown name and a second mention are passed over
    const auto high = library.tune("high");
    // The dereference compares samples, while the check after the second prepareTunes compares
    // pointers and so proves that nothing was rendered again.
    EXPECT_EQ(*high.loop, audio::loadTune(folder.path / "high.tune").loop);
    EXPECT_EQ(*high.intro, audio::loadTune(folder.path / "high.tune").intro);
    EXPECT_EQ(*library.tune("low").loop, audio::loadTune(folder.path / "low.tune").loop);
    library.prepareTunes(names);  // already rendered: the clips stay the same
    EXPECT_EQ(library.tune("high").loop, high.loop);

    folder.write("broken", "part a\n  bass c3/3\nloop a\n");
    // A new library is needed, because the first one indexed the folder before this file was
    // written. The tune low is known to be good, so the error comes from broken.
    SoundLibrary faulty;
    faulty.index(folder.path);
    const std::string_view broken[] = {"low", "broken"};
    EXPECT_THROW(faulty.prepareTunes(broken), StartError);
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
    // No frame runs between Play and the checks, so the short clip cannot end by itself; hiding
    // the object is what stops it.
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
