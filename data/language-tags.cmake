# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the languages of the merged metainfo INPUT into OUTPUT as AppStream reads them: the
# language and its region joined by SEPARATOR, without a script ("zh-Hans-CN" becomes
# "zh_CN" or "zh-CN"); see cmake/AppStream.cmake.
#   cmake -DINPUT=FILE -DOUTPUT=FILE -DSEPARATOR=_|- -P language-tags.cmake
file(READ ${INPUT} text)
string(REGEX REPLACE "xml:lang=\"([a-z]+)[-_]([A-Z][a-z][a-z][a-z]-)?([A-Z][A-Z])\""
       "xml:lang=\"\\1${SEPARATOR}\\3\"" text "${text}")
file(WRITE ${OUTPUT} "${text}")
