#pragma once

#include <memory>

#include "levelplay/InGameMasterScript.h"
#include "replay/Driver.h"
#include "shell/PersistentScript.h"
#include "support/RecordingAudio.h"

namespace tumbrix {

/// A small level to put things into: a grass floor in row 3, the entry above it and the exit out of reach.
class TestLevel {
public:
    explicit TestLevel(int pColumns = 9, int pRows = 30);

    TestLevel& put(MapCell pCell, TileRef pTile, int pAnimator = 0);
    TestLevel& fillRow(int pRow, TileRef pTile);
    TestLevel& entry(MapCell pCell);
    TestLevel& exit(MapCell pCell);
    /// Puts the family's first animator to use.
    TestLevel& time(TileType pFamily, std::vector<Millis> pTimings);

    LevelData data;
};

/// The real game on resources that a test may change, heard by `audio`. Its save file outlives a restart.
class Playground {
public:
    Playground();

    /// Replaces a resource; its file name is given with its extension.
    void write(const std::string& pResource, std::string_view pBytes) const;
    /// Replaces the first `pOld` in a resource, which must have one.
    void edit(const std::string& pResource, std::string_view pOld, std::string_view pNew) const;
    void remove(const std::string& pResource) const {
        std::filesystem::remove(mResources.path() / pResource);
    }
    void setLevel(int pLevel, const TestLevel& pMap) const;
    const std::filesystem::path& resources() const { return mResources.path(); }
    std::filesystem::path saveFile() const { return mDataFolder.path() / "savedata.dat"; }

    /// Starts the game, or starts it again. No frame has run yet.
    Driver& start(DriverOptions pOptions = {});
    /// Starts the game and runs it until the intro takes touches.
    Driver& startOnIntro(DriverOptions pOptions = {});
    /// Starts the game with `pMap` as level 1, and runs it until the ball waits for the first touch.
    Driver& startOn(const TestLevel& pMap, DriverOptions pOptions = {});

    RecordingAudio audio;

private:
    engine::TemporaryFolder mResources;
    engine::TemporaryFolder mDataFolder;
    std::unique_ptr<Driver> mDriver;
};

/// Which of the pictures of a template an object is showing.
int imageOf(const engine::SpriteObject& pObject, const std::string& pTemplate);

}  // namespace tumbrix
