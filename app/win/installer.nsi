; The Windows installer, quillmark-VERSION-win64-setup.exe. scripts/package-windows.sh
; builds it from the zip's staged folder:
;   makensis -WX -V2 -DVERSION=1.0.0.0 -DFILES=installer-files.nsh -DSIZE_KB=30000
;            -DICON=app/resources/quillmark.ico -DOUTFILE=...-setup.exe installer.nsi
; FILES is an include that the script writes from the staged folder: the
; macro InstallFiles names every file to install, and UninstallFiles deletes
; each of them by name and then each folder, deepest first, when it is empty.
; So the uninstaller removes exactly what the installer put there: a file
; that the user put into the folder stays, and so does the folder then.
;
; It installs for the current user, without administrator rights, into
; %LOCALAPPDATA%\Programs\Quillmark; adds Quillmark to the Start menu; offers
; it under "Open with" for .bin files, without taking over what opens .bin
; files by default; and registers the uninstaller in "Apps & features".
; "setup.exe /S" installs silently, "uninstall.exe /S" uninstalls silently.

Unicode true
; A 64-bit installer for a 64-bit program (and wine64 runs it).
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!define PUBLISHER "The Quillmark developers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quillmark"
; "Open with": the program's own key, and a ProgID that .bin lists among the
; programs that can open it. The default value of .bin, which names the
; default program for .bin files, is never written.
!define APP_KEY "Software\Classes\Applications\quillmark.exe"
!define PROGID "Quillmark.Archive"
!define PROGID_KEY "Software\Classes\${PROGID}"
!define BIN_KEY "Software\Classes\.bin"
!define SHORTCUT "$SMPROGRAMS\Quillmark.lnk"
; SHChangeNotify's SHCNE_ASSOCCHANGED: Explorer reads the associations again.
!define NOTIFY_ASSOCIATIONS "shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)"

!include "${FILES}"

Name "Quillmark ${VERSION}"
OutFile "${OUTFILE}"
Icon "${ICON}"
UninstallIcon "${ICON}"
InstallDir "$LOCALAPPDATA\Programs\Quillmark"
; An installed Quillmark is updated where it is.
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"

VIProductVersion "${VERSION}"
VIFileVersion "${VERSION}"
VIAddVersionKey /LANG=1033 "ProductName" "Quillmark"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileDescription" "Quillmark ${VERSION} setup"
VIAddVersionKey /LANG=1033 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "Copyright (c) 2026 ${PUBLISHER}"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Section "Quillmark"
  !insertmacro InstallFiles
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; The shortcut starts the editor in its folder (the output folder).
  SetOutPath "$INSTDIR"
  CreateShortcut "${SHORTCUT}" "$INSTDIR\quillmark.exe" "" "$INSTDIR\quillmark.exe" 0

  WriteRegStr HKCU "${APP_KEY}" "FriendlyAppName" "Quillmark"
  WriteRegStr HKCU "${APP_KEY}\DefaultIcon" "" "$INSTDIR\quillmark.exe,0"
  WriteRegStr HKCU "${APP_KEY}\SupportedTypes" ".bin" ""
  WriteRegStr HKCU "${APP_KEY}\shell\open\command" "" '"$INSTDIR\quillmark.exe" "%1"'
  WriteRegStr HKCU "${PROGID_KEY}" "" "Corvane compiled fonts archive"
  WriteRegStr HKCU "${PROGID_KEY}\DefaultIcon" "" "$INSTDIR\quillmark.exe,0"
  WriteRegStr HKCU "${PROGID_KEY}\shell\open\command" "" '"$INSTDIR\quillmark.exe" "%1"'
  WriteRegNone HKCU "${BIN_KEY}\OpenWithProgids" "${PROGID}"

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Quillmark"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\quillmark.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1

  System::Call "${NOTIFY_ASSOCIATIONS}"
SectionEnd

Section "Uninstall"
  ; The uninstaller's $INSTDIR is the folder it is in.
  !insertmacro UninstallFiles
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  Delete "${SHORTCUT}"

  DeleteRegKey HKCU "${APP_KEY}"
  DeleteRegKey HKCU "${PROGID_KEY}"
  ; Only our entry of .bin, and its keys when nothing else is left in them.
  DeleteRegValue HKCU "${BIN_KEY}\OpenWithProgids" "${PROGID}"
  DeleteRegKey /ifempty HKCU "${BIN_KEY}\OpenWithProgids"
  DeleteRegKey /ifempty HKCU "${BIN_KEY}"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"

  System::Call "${NOTIFY_ASSOCIATIONS}"
SectionEnd
