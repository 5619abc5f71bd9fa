/*
 * Plays the chosen chapters one after another, each in a fresh Visit, and gathers their pictures
 * in one Album. Each chapter runs inside FaultsOf, which turns test failures and exceptions into a
 * list of texts, so a chapter that breaks off doesn't keep the next from being played. After a
 * full tour the album is checked against the app's templates. The contact sheet is written even
 * when there were faults, and their number decides the result.
 */
#include "tools/tour/tour.h"

#include <gtest/gtest-spi.h>

#include <QQmlComponent>

#include <iostream>

#include "engine/scene/templates.h"
#include "tools/tour/album.h"
#include "tools/tour/chapters/chapters.h"

namespace tavlin::tour {
namespace {

/// The harness and its steps report what is wrong as a test's failures.
QStringList FaultsOf(const std::function<void()>& action) {
  // Declared before the reporter, which writes into it and must be destroyed first.
  testing::TestPartResultArray failures;
  const testing::ScopedFakeTestPartResultReporter reporter(
      testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS, &failures);
  try {
    action();
  } catch (const std::exception& error) {
    ADD_FAILURE() << error.what();
  }

  QStringList faults;
  for (int i = 0; i < failures.size(); ++i) {
    const QString message = failures.GetTestPartResult(i).message();
    // Drops the heading of a plain ADD_FAILURE: "Failed\nNo picture shows X" becomes "No picture
    // shows X".
    faults << (message.startsWith("Failed\n") ? message.section('\n', 1) : message);
  }
  faults.removeDuplicates();
  return faults;
}

void Play(const Chapter& chapter, const TourOptions& options, Album& album) {
  Visit visit(album, {.scenario = chapter.scenario,
                      .window_size = options.size,
                      .locale = options.locale,
                      .real_http = true});
  try {
    chapter.play(visit);
  } catch (const Error&) {
    // Taken here because the visit ends with this function. The error is then passed on for
    // FaultsOf to record.
    album.Add("stuck", visit.Screenshot("stuck"));
    throw;
  }
}

/// So that a new screen or popup cannot be left out of the tour.
void ExpectEveryTemplateIn(const Album& album) {
  const test::Ui ui;
  // DicoPoint is a line of text for a popup, not a popup.
  const QRegularExpression screens_and_popups("^prefabs/(views|Popups)/(?!DicoPoint)");
  for (const QString& path : TemplatePaths().filter(screens_and_popups)) {
    if (!album.Shows(LoadTemplate(path)->url())) ADD_FAILURE() << "No picture shows " << path;
  }
}

}  // namespace

bool TakeTour(const TourOptions& options) {
  Album album(options.folder);
  std::vector<Chapter> chapters = Chapters();
  if (!options.chapter.isEmpty()) {
    std::erase_if(chapters, [&](const Chapter& other) { return other.name != options.chapter; });
  }

  int fault_count = 0;
  const auto report = [&](const QStringList& faults) {
    for (const QString& fault : faults) std::cerr << "  FAULT: " << fault << '\n';
    fault_count += faults.size();
  };
  for (int number = 1; const Chapter& chapter : chapters) {
    std::cout << Format("[{0}/{1}] {2}", number++, chapters.size(), chapter.name) << std::endl;
    report(FaultsOf([&] { Play(chapter, options, album); }));
  }
  // A single chapter cannot show every template, so the check is left out for it.
  if (options.chapter.isEmpty()) report(FaultsOf([&] { ExpectEveryTemplateIn(album); }));

  const QString sheet = album.WriteContactSheet();
  std::cout << Format("{0} pictures are in {1}\nAll at a glance: {2}\n", album.size(),
                      album.folder(), sheet);
  if (fault_count > 0) std::cerr << "Faults met on the tour: " << fault_count << '\n';
  return fault_count == 0;
}

}  // namespace tavlin::tour
