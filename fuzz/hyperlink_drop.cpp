// Fuzzes the drop of a text file onto an annotation: whatever bytes the file and the comment
// before it hold, a file named as a text file is appended to the comment (a line feed between two
// non-empty parts), the short help shows the message and the new comment, and one undo gives the
// comment back (when it changed); a file named otherwise changes nothing. The host instance is
// checked clean after each input.
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "Kov3DViewer.h"
#include "KovAnnotation.h"
#include "KovDesigner.h"
#include "KovFixtures.h"
#include "KovHostInstance.h"
#include "KovIPyxHyperlinksManager.h"
#include "KovListValKovUnicodeString.h"
#include "KovModel.h"
#include "KovMsgCatalog.h"
#include "KovRepShortHelp.h"
#include "KovView.h"

namespace {

constexpr const char* kText = "Bracket/Annotation Set.1/Front View.1/Text.1";

// One folder for the whole run, removed at its end; the dropped file is rewritten for each input.
// A plain buffer: the removal at exit must not outlive the folder's name.
const char* Folder() {
  static char name[] = "/tmp/kov-fuzz-drop-XXXXXX";
  static const bool made = [] {
    if (!::mkdtemp(name)) std::abort();
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(name, ignored);
    });
    return true;
  }();
  (void)made;
  return name;
}

void Write(const std::string& path, const std::uint8_t* data, std::size_t size) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (fd < 0) std::abort();
  for (std::size_t done = 0; done < size;) {
    ssize_t n = ::write(fd, data + done, size - done);
    if (n <= 0) std::abort();
    done += static_cast<std::size_t>(n);
  }
  ::close(fd);
}

void Check(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

// The first byte chooses the file's name (its two low bits) and how many of the next bytes are
// the comment already there (the others); the rest is the file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  static const char* const names[] = {"notes.txt", "NOTES.TXT", "notes.text", "notes"};
  const bool textFile = (data[0] & 3) < 2;
  const std::string file = std::string(Folder()) + "/" + names[data[0] & 3];
  const std::size_t commentSize = std::min<std::size_t>(data[0] >> 2, size - 1);
  const std::string comment(reinterpret_cast<const char*>(data + 1), commentSize);
  const std::uint8_t* content = data + 1 + commentSize;
  const std::size_t contentSize = size - 1 - commentSize;
  Write(file, content, contentSize);

  kovhost::HostInstance::Open();
  {
    Check(kovhost::LoadFixture("default"));
    auto* view = dynamic_cast<kovhost::View*>(
        kovhost::Model::Current().Lookup("Bracket/Annotation Set.1/Front View.1").Leaf());
    Check(view != nullptr);
    kovhost::Annotation* text = kovhost::NewAnnotation(view, "text", "Text.1", "KovTPSText");
    KovIPyxHyperlinksManager_var manager(static_cast<kovhost::ModelObject*>(text));
    Check(manager);
    // The comment there is one the host has stored, as the host stores its strings.
    KovUnicodeString given;
    if (!comment.empty()) given.BuildFromChar(comment.data(), static_cast<int>(comment.size()));
    manager->SetComment(given);
    const std::string stored = text->Text("comment");
    KovUnicodeString before;
    manager->GetComment(before);

    kovhost::Designer designer;
    long answer = -1;
    Check(designer.drop(file, kText, &answer));
    KovUnicodeString after;
    manager->GetComment(after);
    KovRepShortHelp* help = nullptr;
    {
      kovhost::CallScope hostOnly;
      help = kovhost::DefaultViewer()->GetShortHelp();
    }
    if (!textFile) {
      Check(answer == 1);
      Check(after == before);
      Check(help->GetShowCount() == 0);
    } else {
      KovUnicodeString added;
      if (contentSize > 0)
        added.BuildFromChar(reinterpret_cast<const char*>(content), static_cast<int>(contentSize));
      KovUnicodeString expected = before;
      if (!before.IsNull() && !added.IsNull()) expected += KovUnicodeString("\n");
      expected += added;
      Check(answer == 0);
      Check(after == expected);
      KovListValKovUnicodeString parameters;
      parameters.Append(KovUnicodeString("Text.1"));
      Check(help->GetShowCount() == 1);
      Check(help->GetShownText() ==
            KovMsgCatalog::BuildMessage("KovHoxHyperlinkDlg",
                                        before.IsNull() ? "CommentCreated" : "CommentModified",
                                        parameters) +
                expected);
      // A comment written unchanged is no change, and leaves nothing to undo.
      Check(designer.undo() == !(after == before));
      Check(text->Text("comment") == stored);
    }
  }
  kovhost::CloseReport report = kovhost::HostInstance::Close();
  Check(report.Clean());
  return 0;
}
