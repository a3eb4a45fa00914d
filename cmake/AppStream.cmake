# SPDX-License-Identifier: GPL-3.0-or-later

# The metainfo is written for the AppStream the build finds, as software centres read it with
# that release's library. AppStream 1.0 takes the developer from a <developer> block, calls the
# older <developer_name> deprecated, and matches a translation to the desktop's locale by a
# BCP 47 tag of the language and its region ("zh-CN" under zh_CN.UTF-8); AppStream 0.16 knows
# no <developer> block and matches gettext's code ("zh_CN"). What msgfmt writes depends on
# gettext instead ("zh_CN" in 0.21, "zh-Hans-CN" in 0.23), so the build writes the tags itself.
#   ZORVIK_METAINFO_DEVELOPER          the developer's element, for the metainfo
#   ZORVIK_METAINFO_DEVELOPER_PATH     the path of the developer's translated name in it
#   ZORVIK_METAINFO_REGION_SEPARATOR   what joins a language and its region in xml:lang
find_program(APPSTREAMCLI appstreamcli)
zorvik_require(APPSTREAMCLI appstreamcli appstream)
execute_process(COMMAND ${APPSTREAMCLI} --version OUTPUT_VARIABLE appstream_version
                COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCH "[0-9]+(\\.[0-9]+)+" appstream_version "${appstream_version}")
set(developer "Zorvik developers")
if(appstream_version VERSION_GREATER_EQUAL 1.0)
    # The developer's id is the reverse-DNS domain of the application id.
    string(REGEX REPLACE "\\.[^.]*$" "" developer_id ${ZORVIK_APP_ID})
    set(ZORVIK_METAINFO_DEVELOPER
        "<developer id=\"${developer_id}\">\n    <name>${developer}</name>\n  </developer>")
    set(ZORVIK_METAINFO_DEVELOPER_PATH component/developer/name)
    set(ZORVIK_METAINFO_REGION_SEPARATOR -)
else()
    set(ZORVIK_METAINFO_DEVELOPER "<developer_name>${developer}</developer_name>")
    set(ZORVIK_METAINFO_DEVELOPER_PATH component/developer_name)
    set(ZORVIK_METAINFO_REGION_SEPARATOR _)
endif()
