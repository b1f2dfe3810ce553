// ClipboardPicture: rendered pictures onto the system clipboard with their resolution.
#pragma once

class QImage;

// The picture at round(96 x zoom) dots per inch.
bool CopyImageToClipboard(const QImage* image, double zoom);
// Replaces the clipboard contents with the image as a PNG picture and as an image with alpha, both
// carrying the resolution; false when neither form could be prepared (or there is no clipboard).
bool PutImageOnClipboard(const QImage* image, int dotsPerInch);
// As above, but the image form is the picture drawn over opaque white (the PNG keeps its transparency),
// for receivers that cannot take alpha.
bool PutImageOnClipboardOverWhite(const QImage* image, int dotsPerInch);
