#include "SbSong.h"

SbSong::SbSong(const SbSong& other)
    : SharePath(other.SharePath), ShareDate(other.ShareDate), FileError(other.FileError),
      m_title(other.m_title), m_text(other.m_text),
      m_more(other.m_more ? std::make_unique<Details>(*other.m_more) : nullptr),
      m_songIndex(other.m_songIndex), m_capo(other.m_capo)
{
}

SbSong& SbSong::operator=(const SbSong& other)
{
    if (this == &other)
        return *this;
    SharePath = other.SharePath;
    ShareDate = other.ShareDate;
    FileError = other.FileError;
    m_title = other.m_title;
    m_text = other.m_text;
    if (other.m_more) {
        if (m_more)
            *m_more = *other.m_more; // the working copy keeps its own window
        else
            m_more = std::make_unique<Details>(*other.m_more);
    } else if (m_more) {
        // The other song has no details, so its working text is its committed text and the rest is
        // empty. The details are emptied field by field, since dropping m_more would also drop the
        // window that editText is tied to.
        Details& d = *m_more;
        d.editText.set(other.m_text);
        d.copyright.clear();
        d.editCopyright.clear();
        d.metadata.clear();
        d.unknownExtensions.clear();
    }
    m_songIndex = other.m_songIndex;
    m_capo = other.m_capo;
    return *this;
}

SbSong::~SbSong() = default;

const QString& SbSong::emptyString()
{
    static const QString empty;
    return empty;
}

SbSong::Details& SbSong::more()
{
    if (!m_more) {
        m_more = std::make_unique<Details>();
        // Without this, creating the details for, say, metadata alone would turn the working text
        // from the committed one into an empty one.
        m_more->editText.set(m_text);
    }
    return *m_more;
}

void SbSong::setTextStore(const StoredText& rtf)
{
    if (rtf == m_text)
        return;
    setLoadedText(rtf);
}

void SbSong::setLoadedText(const StoredText& rtf)
{
    m_text = rtf;
    if (m_more)
        m_more->editText.set(rtf);
}

void SbSong::setCopyright(const QString& text)
{
    if (text.isEmpty() && !m_more)
        return; // both copies are empty already
    Details& d = more();
    d.copyright = text;
    d.editCopyright = text;
}

void SbSong::setEditCopyright(const QString& text)
{
    if (text.isEmpty() && !m_more)
        return;
    more().editCopyright = text;
}

const std::vector<SongMetadata>& SbSong::Metadata() const
{
    static const std::vector<SongMetadata> none;
    return m_more ? m_more->metadata : none;
}

void SbSong::setMetadata(std::vector<SongMetadata> metadata)
{
    if (metadata.empty() && !m_more)
        return;
    more().metadata = std::move(metadata);
}

const ExtensionRecords& SbSong::UnknownExtensions() const
{
    static const ExtensionRecords none;
    return m_more ? m_more->unknownExtensions : none;
}

void SbSong::setUnknownExtensions(ExtensionRecords records)
{
    if (records.empty() && !m_more)
        return;
    more().unknownExtensions = std::move(records);
}

void SbSong::Update()
{
    if (!m_more)
        return; // the working copies are the committed ones
    m_text = m_more->editText.current();
    m_more->copyright = m_more->editCopyright;
}

void SbSong::detachTexts()
{
    const StoredText& edit = EditTextStore();
    if (!m_text.isSlice() && !edit.isSlice())
        return;
    if (!m_more) {
        m_text = m_text.detached();
        return;
    }
    // Compared before either text changes. When they are equal the working copy takes the detached
    // m_text, so both share one new buffer and the bytes are copied once.
    const bool same = m_text == edit;
    const StoredText detachedEdit = same ? StoredText() : edit.detached();
    m_text = m_text.detached();
    m_more->editText.set(same ? m_text : detachedEdit);
}
