; The Windows installer, made by makensis: tools/windows.sh passes NAMES (the version and title
; the build wrote), SOURCE (the folder of the packed program), ICON and OUTFILE. A student on a school computer without
; administrator rights installs for themselves into their own program folder; an administrator
; may install for every user of the computer.
; A 64-bit installer for the 64-bit program (it also runs where only 64-bit programs do, wine64).
Target amd64-unicode
!include "${NAMES}"
!include MUI2.nsh
!include FileFunc.nsh

!define KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Zentravik"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "Zentravik"
!define MULTIUSER_INSTALLMODE_DEFAULT_CURRENTUSER
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallMode"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!include MultiUser.nsh

Name "${TITLE} ${VERSION}"
OutFile "${OUTFILE}"
SetCompressor /SOLID lzma
BrandingText "${TITLE} ${VERSION}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\zentravik.exe"

!insertmacro MUI_PAGE_WELCOME
!define MUI_LICENSEPAGE_TEXT_TOP "Зентравик — свободная программа по лицензии MIT; её текст ниже, на английском, как он написан."
!insertmacro MUI_PAGE_LICENSE "${SOURCE}/licenses/zentravik.txt"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "Russian"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "ProductName" "${TITLE}"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "FileDescription" "Установка программы ${TITLE}"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "LegalCopyright" "MIT License"

; ---- A running copy: the program holds a mutex of this name while it runs (ui/app/app_setup.cpp);
; files in use would be left half replaced or half removed. A silent run gives up at once.
!macro ZV_WAIT_FOR_A_RUNNING_COPY WHAT
    retry_${WHAT}:
    System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "zentravik-running") p .r0'
    StrCmp $0 0 free_${WHAT}
    System::Call 'kernel32::CloseHandle(p r0)'
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "${TITLE} сейчас запущен. Закройте программу и нажмите «Повтор»." /SD IDCANCEL IDRETRY retry_${WHAT}
    Abort
    free_${WHAT}:
!macroend
; ---- end of the running copy

Function .onInit
    !insertmacro MULTIUSER_INIT
    !insertmacro ZV_WAIT_FOR_A_RUNNING_COPY install
FunctionEnd

Function un.onInit
    !insertmacro MULTIUSER_UNINIT
    !insertmacro ZV_WAIT_FOR_A_RUNNING_COPY uninstall
FunctionEnd

Section "${TITLE}" main
    SectionIn RO
    SetOutPath "$INSTDIR"
    ; The previous version's files go first, so none of them is left beside the new ones.
    RMDir /r "$INSTDIR\plugins"
    RMDir /r "$INSTDIR\translations"
    RMDir /r "$INSTDIR\fonts"
    RMDir /r "$INSTDIR\licenses"
    RMDir /r "$INSTDIR\examples"
    ; The zip's zentravik.ini keeps the settings beside the program; installed, they go to the
    ; registry.
    File /r /x zentravik.ini "${SOURCE}/*"
    WriteUninstaller "$INSTDIR\uninstall.exe"

    CreateShortCut "$SMPROGRAMS\${TITLE}.lnk" "$INSTDIR\zentravik.exe" "" "$INSTDIR\zentravik.exe" 0
    WriteRegStr SHCTX "${KEY}" "DisplayName" "${TITLE}"
    WriteRegStr SHCTX "${KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr SHCTX "${KEY}" "Publisher" "${TITLE} developers"
    WriteRegStr SHCTX "${KEY}" "DisplayIcon" "$INSTDIR\zentravik.exe"
    WriteRegStr SHCTX "${KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr SHCTX "${KEY}" "InstallMode" "$MultiUser.InstallMode"
    WriteRegStr SHCTX "${KEY}" "UninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
    WriteRegStr SHCTX "${KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode /S'
    WriteRegDWORD SHCTX "${KEY}" "NoModify" 1
    WriteRegDWORD SHCTX "${KEY}" "NoRepair" 1
    ; ---- Apps & features: the size, and the program's own description in place of a web page
    ; (it has none).
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD SHCTX "${KEY}" "EstimatedSize" $0
    WriteRegStr SHCTX "${KEY}" "URLInfoAbout" "$INSTDIR\README.txt"
    WriteRegStr SHCTX "${KEY}" "HelpLink" "$INSTDIR\README.txt"
    ; ---- end of Apps & features
    ; ---- Problem files (.ztv) open in the program, for this user or for all, as installed.
    WriteRegStr SHCTX "Software\Classes\.ztv" "" "Zentravik.Problem"
    WriteRegStr SHCTX "Software\Classes\.ztv" "Content Type" "application/x-zentravik"
    WriteRegStr SHCTX "Software\Classes\.ztv" "PerceivedType" "text"
    WriteRegStr SHCTX "Software\Classes\Zentravik.Problem" "" "Файл задач ${TITLE}"
    WriteRegStr SHCTX "Software\Classes\Zentravik.Problem\DefaultIcon" "" "$INSTDIR\zentravik.exe,0"
    WriteRegStr SHCTX "Software\Classes\Zentravik.Problem\shell\open\command" "" '"$INSTDIR\zentravik.exe" "%1"'
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
    ; ---- end of problem files
SectionEnd

Section "Uninstall"
    Delete "$SMPROGRAMS\${TITLE}.lnk"
    Delete "$INSTDIR\zentravik.exe"
    Delete "$INSTDIR\*.dll"
    Delete "$INSTDIR\qt.conf"
    Delete "$INSTDIR\README.txt"
    RMDir /r "$INSTDIR\plugins"
    RMDir /r "$INSTDIR\translations"
    RMDir /r "$INSTDIR\fonts"
    RMDir /r "$INSTDIR\licenses"
    RMDir /r "$INSTDIR\examples"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey SHCTX "${KEY}"
    ; ---- Problem files: the program's type goes, and the suffix while it still names that type
    ; (another program may have taken it since).
    ReadRegStr $0 SHCTX "Software\Classes\.ztv" ""
    StrCmp $0 "Zentravik.Problem" 0 ztv_not_ours
    DeleteRegKey SHCTX "Software\Classes\.ztv"
    ztv_not_ours:
    DeleteRegKey SHCTX "Software\Classes\Zentravik.Problem"
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
    ; ---- end of problem files
    ; The settings the program keeps: its windows' sizes and places.
    DeleteRegKey HKCU "Software\zentravik"
    ; ---- What Qt's file dialog keeps (its last folder and history), in a key every Qt program
    ; shares: its values go, and the keys once nothing else is left in them.
    !define QT_DIALOG "Software\QtProject\OrganizationDefaults\FileDialog"
    DeleteRegValue HKCU "${QT_DIALOG}" "history"
    DeleteRegValue HKCU "${QT_DIALOG}" "lastVisited"
    DeleteRegValue HKCU "${QT_DIALOG}" "qtVersion"
    DeleteRegValue HKCU "${QT_DIALOG}" "shortcuts"
    DeleteRegValue HKCU "${QT_DIALOG}" "sidebarWidth"
    DeleteRegValue HKCU "${QT_DIALOG}" "treeViewHeader"
    DeleteRegValue HKCU "${QT_DIALOG}" "viewMode"
    DeleteRegKey /ifempty HKCU "${QT_DIALOG}"
    DeleteRegKey /ifempty HKCU "Software\QtProject\OrganizationDefaults"
    DeleteRegKey /ifempty HKCU "Software\QtProject"
    ; ---- end of Qt's file dialog
    ; ---- The uninstaller runs from a copy of itself in a folder of %TEMP%, which it cannot
    ; remove while it runs: a hidden command removes it once the copy has ended.
    StrCmp $EXEDIR $INSTDIR temp_copy_done
    ExecShell "" '"$SYSDIR\cmd.exe"' '/c for /l %i in (1,1,30) do @(ping -n 2 127.0.0.1 >nul & rmdir /s /q "$EXEDIR" 2>nul & if not exist "$EXEDIR" exit)' SW_HIDE
    temp_copy_done:
    ; ---- end of the temporary copy
SectionEnd
