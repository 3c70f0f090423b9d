#pragma once

class QWidget;

// Captions, and the radio buttons and check boxes that carry their own, take
// the width of their text, as they were drawn for; only the word-wrapped
// labels keep the size they were given.
void fitCaptionsToText(QWidget& container);

// Fits a page's captions just before it is first shown. Measuring the text of
// every caption is a good part of opening the window, and only one page shows
// when it opens.
void fitCaptionsWhenFirstShown(QWidget& page);
