#include "app/program/coursedata_glue.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "app/program/programinit.h"
#include "app/settings/datafolder.h"
#include "isam/efiler.h"
#include "printing/settings/setupblock.h"
#include "registers/coursedata.h"
#include "tests/support/tempfolder.h"

using namespace bv::app;

TEST(CourseDataGlue, TheEnvironmentRecordGivesThePlaceAndTakesTheFileSetBack) {
    TempFolder folder("bv_glue_");
    ASSERT_TRUE(folder.Made());
    const std::string tmpl = folder.Str();
    ResetIsam();
    ResetCourseData();
    ResetProgram();
    ProgramState& p = Program();
    SetFieldText(p.Konfig.PgmDataDir[p.PgmId], tmpl);
    p.Konfig.PgmFileSetNo[p.PgmId] = 7;
    p.Konfig.DescSet = 1;

    CourseDataStart({});
    EXPECT_EQ(DataDirText(), tmpl);
    EXPECT_EQ(p.Konfig.FileSetNo, 7);
    EXPECT_EQ(CourseData().Place.DataDir, tmpl);
    EXPECT_TRUE(NewCourseData());
    EXPECT_EQ(p.Konfig.FileSetNo, 99);
    EXPECT_TRUE(std::filesystem::exists(tmpl + "/KONTR99.DAT"));

    CloseCourseData();
    EXPECT_FALSE(CourseRegistersOpen());
    p.Konfig.DescSet = 0;  // the older descriptions, made by the new set too
    EXPECT_TRUE(OpenCourseData());
    EXPECT_EQ(CourseData().OpenDesc, DescGeneration::Older);
    CloseCourseData();

    CourseDataEnd();
    EXPECT_EQ(p.Konfig.PgmFileSetNo[p.PgmId], 99);
    EXPECT_EQ(FieldText(p.Konfig.PgmDataDir[p.PgmId]), tmpl);
    EXPECT_FALSE(IsamStarted());
    ResetProgram();
    ResetCourseData();
}
